#pragma once
// Runs many simulated games over worker threads, each game alone in its own context, and hands
// back the results in the order of the games whatever order they finished in.
#include <functional>
#include <vector>

#include "sim/SimGame.h"

namespace TarnwickSim {

class SimPool {
public:
    // Called from the worker threads, one call at a time, after each finished game.
    using Progress = std::function<void(int finished, int total)>;

    static std::vector<SimGameResult> Run(const SimGame& game,
                                          const std::vector<SimGamePlan>& plans, int jobs,
                                          const std::filesystem::path& workDir,
                                          const Progress& progress = {});

    // The games of a run: spread in turn over the scenarios and levels asked for, each with its
    // own seed drawn from the run's seed, so that game i of a run is always the same game.
    static std::vector<SimGamePlan> Plan(int games, const std::vector<int>& scenarios,
                                         const std::vector<int>& difficulties, std::uint32_t seed,
                                         const std::string& strategy);
};

}  // namespace TarnwickSim
