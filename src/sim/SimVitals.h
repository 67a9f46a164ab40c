#pragma once
// The vital stats of many games hour by hour, per level: for each game hour, the median and the
// p10-p90 band of each stat over the games still going at that hour. Kept as counts of each
// percent, so that a run of thousands of games costs a few KB an hour whatever its length.
#include <array>
#include <map>
#include <vector>

#include "sim/SimGame.h"

namespace TarnwickSim {

class SimVitals {
public:
    static constexpr int STATS = 6;
    // English names of the stats in the order the timeline keeps them.
    static constexpr std::array<const char*, STATS> STAT_NAMES{
        "condition", "body heat", "energy", "stamina", "hydration", "calories"};
    // An hour that fewer than this share of a level's games lived to is left out: its band
    // would be a handful of games' noise.
    static constexpr double LEAST_SHARE_OF_GAMES = 0.05;

    struct Band {
        int hour = 0;
        int games = 0;  // still going at this hour
        std::array<int, STATS> median{}, p10{}, p90{};
    };

    void Add(const SimGameResult& result);
    bool IsEmpty() const { return levels_.empty(); }
    // The levels that have games, in order.
    std::vector<int> Levels() const;
    std::vector<Band> Bands(int difficulty) const;

private:
    using Counts = std::array<std::array<int, 101>, STATS>;
    struct Level {
        int games = 0;
        std::vector<Counts> hours;
    };
    std::map<int, Level> levels_;
};

}  // namespace TarnwickSim
