/*
 * Gathers hourly stats into one histogram per level, hour and stat, then reads medians and bands
 * out of them on request. Add only increments counts, so the order of the games does not matter,
 * and games of different scenarios share a level.
 */
#include "sim/SimVitals.h"

#include <algorithm>
#include <cmath>

namespace TarnwickSim {

namespace {

// The value a share of the way up the counted values, by the same rounding as the report's
// spreads of days and miles.
int At(const std::array<int, 101>& counts, int total, double share) {
    // The index counts from 0 in sorted order. With 10 games, a share of 0.5 gives 5 (the sixth
    // lowest), 0.1 gives 1 and 0.9 gives 8.
    const int index = static_cast<int>(share * (total - 1) + 0.5);
    int seen = 0;
    for (int percent = 0; percent <= 100; ++percent) {
        seen += counts[static_cast<std::size_t>(percent)];
        if (seen > index) {
            return percent;
        }
    }
    return 100;
}

}  // namespace

void SimVitals::Add(const SimGameResult& result) {
    Level& level = levels_[result.plan.difficulty];
    ++level.games;
    for (const SimHour& hour : result.vitals) {
        if (hour.hour < 0) {
            continue;
        }
        if (level.hours.size() <= static_cast<std::size_t>(hour.hour)) {
            // Hours skipped on the way are filled with zero counts, which Bands leaves out.
            level.hours.resize(static_cast<std::size_t>(hour.hour) + 1, Counts{});
        }
        Counts& counts = level.hours[static_cast<std::size_t>(hour.hour)];
        for (std::size_t stat = 0; stat < STATS; ++stat) {
            // Values above 100 are counted in the last slot, 100.
            ++counts[stat][std::min<std::size_t>(hour.stats[stat], 100)];
        }
    }
}

std::vector<int> SimVitals::Levels() const {
    std::vector<int> levels;
    for (const auto& entry : levels_) {
        levels.push_back(entry.first);
    }
    return levels;
}

std::vector<SimVitals::Band> SimVitals::Bands(int difficulty) const {
    std::vector<Band> bands;
    const auto found = levels_.find(difficulty);
    if (found == levels_.end()) {
        return bands;
    }
    const Level& level = found->second;
    // Rounded up, so 30 games need 2 at an hour. The floor of 1 keeps empty hours away from At.
    const int least = std::max(1, static_cast<int>(std::ceil(LEAST_SHARE_OF_GAMES * level.games)));
    for (std::size_t hour = 0; hour < level.hours.size(); ++hour) {
        const Counts& counts = level.hours[hour];
        Band band;
        band.hour = static_cast<int>(hour);
        // Add puts one count in every stat's table for each recorded hour, so the first stat's sum
        // is the total for all of them.
        for (int count : counts[0]) {
            band.games += count;
        }
        if (band.games < least) {
            continue;
        }
        for (std::size_t stat = 0; stat < STATS; ++stat) {
            band.median[stat] = At(counts[stat], band.games, 0.5);
            band.p10[stat] = At(counts[stat], band.games, 0.1);
            band.p90[stat] = At(counts[stat], band.games, 0.9);
        }
        bands.push_back(band);
    }
    return bands;
}

}  // namespace TarnwickSim
