#pragma once
// The subcommands of tarnwick, each in its own file, and the game itself (no subcommand).
#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Tarnwick {

// Options of playing (window, scene, screenshot ...); defined with RunGame.
void AddGameOptions(CLI::App& app);
int RunGame(const AppOptions& options);

// tarnwick save dump|write
void AddSaveCommand(CLI::App& app, const AppOptions& options, int& exitCode);
// tarnwick check
void AddCheckCommand(CLI::App& app, const AppOptions& options, int& exitCode);
// tarnwick fmt
void AddFmtCommand(CLI::App& app, const AppOptions& options, int& exitCode);
// tarnwick sim
void AddSimCommand(CLI::App& app, const AppOptions& options, int& exitCode);

// Parses the command line and runs what it asks for; returns the process's exit code
// (2 for a usage error).
int Main(int argc, char** argv);

}  // namespace Tarnwick
