#pragma once
// The report as one web page: the tables of each wilderness and level, the strategies side by
// side, the charts by their paths relative to the page, and the whole text report below.
#include <string>
#include <vector>

#include "sim/SimPlot.h"

namespace TarnwickSim {

class SimHtml {
public:
    struct Page {
        std::vector<SimStrategyRun> runs;  // the first is the one the tables and charts are of
        std::uint32_t seed = 1;
        std::string command;  // how the report was made, shown on the page
        std::vector<SimPlot::Picture> pictures;
        std::string pictureFolder;  // relative to the page, "" for beside it
        std::string text;           // the text report, shown as it is
    };
    static std::string Of(const Page& page);
    // Text with the characters a page reads as markup written as entities.
    static std::string Escape(const std::string& text);
};

}  // namespace TarnwickSim
