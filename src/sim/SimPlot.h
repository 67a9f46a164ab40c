#pragma once
// The report as charts: writes each chart's numbers as a tab-separated data file and one script
// for the plotting program that draws them all as PNG pictures into the same folder, then runs
// the program there (as a program with its arguments, no shell between). The pictures: wins by
// level and wilderness, causes of death, days survived, actions per game, each vital stat's
// median with its p10-p90 band over the game days per level, and the strategies side by side.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sim/SimReport.h"
#include "sim/SimVitals.h"

namespace TarnwickSim {

// A strategy's report to set beside the others.
struct SimStrategyRun {
    std::string name;
    const SimReport* report = nullptr;
};

class SimPlot {
public:
    static constexpr const char* PROGRAM = "gnuplot";
    // The Debian package that brings the program without a display.
    static constexpr const char* PACKAGE = "gnuplot-nox";
    static constexpr const char* SCRIPT = "charts.gp";
    static constexpr const char* LOG = "charts.log";

    struct Picture {
        std::string file;  // in the folder
        std::string title;
    };

    // The report's groups summed over the wildernesses, per level.
    static std::map<int, SimReport::Group> ByLevel(const SimReport& report);
    // Share of the games in percent, 0 for none.
    static double Percent(int count, int games);

    // Writes the data files and the script into the folder (made when missing) and gives the
    // pictures the script draws, in the order a page shows them. The first run is the one the
    // charts are of; with more than one, a chart sets them side by side.
    static std::vector<Picture> Write(const std::filesystem::path& folder,
                                      const std::vector<SimStrategyRun>& runs,
                                      const SimVitals& vitals);
    // Runs the program on the folder's script. Throws Engine::Error naming the program when it
    // cannot be started (with the package to install) or when it fails (with what it said).
    static void Draw(const std::filesystem::path& folder, const std::string& program = PROGRAM);
};

}  // namespace TarnwickSim
