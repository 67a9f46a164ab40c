/*
 * Gathers game results into groups by scenario and difficulty, along with the distinct messages
 * the games logged, and renders them as a text table or as JSON. Add does the counting and keeps
 * every game's days and miles; medians and percentiles are worked out from those lists only when
 * Text or Json is called. Both can therefore be called at any point and show the games added so
 * far.
 */
#include "sim/SimReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace TarnwickSim {

using Engine::Log;
using Engine::LogLevel;

namespace {

// Takes the nearest value without interpolating. With 10 values, p10 is at 0.1 * 9 + 0.5 = 1.4,
// index 1, and the median at index 5, the upper of the middle two. The list must not be empty, or
// size() - 1 would wrap round; Of returns before that.
int At(const std::vector<int>& sorted, double share) {
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

// "gather wood 4.2, travel 8.0": each action's uses per game of the group.
std::string PerGame(const SimReport::Group& group) {
    std::string out;
    for (const auto& [name, uses] : group.actions) {
        // The floor of 1 keeps a group without games from dividing by zero.
        out += fmt::format("{}{} {:.1f}", out.empty() ? "" : ", ", name,
                           static_cast<double>(uses) / std::max(group.games, 1));
    }
    return out.empty() ? "-" : out;
}

// An empty map gives "-", so that the table shows a mark in place of a blank cell.
std::string Counts(const std::map<std::string, int>& counts) {
    std::string out;
    for (const auto& [name, count] : counts) {
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", name, count);
    }
    return out.empty() ? "-" : out;
}

// The ordered type keeps the keys as written here; the plain json type would sort them by name.
nlohmann::ordered_json SpreadJson(const SimReport::Spread& s) {
    return {{"median", s.median}, {"p10", s.p10}, {"p90", s.p90}, {"min", s.min}, {"max", s.max}};
}

}  // namespace

// Takes a copy, because sorting must not disturb the caller's list. An empty list gives a Spread
// with its default values.
SimReport::Spread SimReport::Spread::Of(std::vector<int> values) {
    Spread s;
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    s.median = At(values, 0.5);
    s.p10 = At(values, 0.1);
    s.p90 = At(values, 0.9);
    s.min = values.front();
    s.max = values.back();
    return s;
}

// Each game adds one entry to days and one to miles, so those lists stay as long as the group's
// game count. An outcome other than "won" or "died" counts as unfinished.
void SimReport::Add(const SimGameResult& result) {
    ++games_;
    Group& group = groups_[{result.plan.scenario, result.plan.difficulty}];
    ++group.games;
    if (result.outcome == "won") {
        ++group.wins[result.kind];
    } else if (result.outcome == "died") {
        ++group.deaths[result.kind];
    } else {
        ++group.unfinished;
    }
    for (const auto& [action, uses] : result.actions) {
        group.actions[action] += uses;
    }
    for (const auto& [name, count] : result.tallies) {
        group.tallies[name] += count;
    }
    // Goes by the tally, whatever cause the death is filed under.
    if (result.outcome == "died" && result.tallies.contains("wounded") &&
        result.tallies.at("wounded") > 0) {
        ++group.diedWounded;
    }
    group.days.push_back(result.days);
    group.miles.push_back(result.miles);
    // Points into result.logged, which does not change during the call.
    std::vector<const SimLogged*> seen;
    for (const SimLogged& line : result.logged) {
        auto same = [&](const Problem& p) {
            return p.level == line.level && p.message == line.message;
        };
        auto found = std::find_if(problems_.begin(), problems_.end(), same);
        // Two lines are the same problem when level and message both match. A new one keeps the
        // seed, scenario and difficulty of the first game that logged it, and starts at 0 games
        // because the count is raised below.
        if (found == problems_.end()) {
            problems_.push_back({line.level, line.message, 0, result.plan.seed,
                                 result.plan.scenario, result.plan.difficulty});
            // Looked up afresh, since push_back may move the elements and leave the old iterator
            // invalid.
            found = problems_.end() - 1;
        }
        // A game that logs a line many times counts once.
        const bool again = std::any_of(seen.begin(), seen.end(), [&](const SimLogged* s) {
            return s->level == line.level && s->message == line.message;
        });
        if (!again) {
            ++found->games;
            seen.push_back(&line);
        }
    }
}

// Counts distinct messages, not games or lines: one error logged in 50 games is 1 here.
int SimReport::Errors() const {
    return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) {
        return p.level == LogLevel::Error;
    }));
}

// Whatever is not at Error level counts as a warning.
int SimReport::Warnings() const {
    return static_cast<int>(problems_.size()) - Errors();
}

std::string SimReport::Text(double seconds, int jobs) const {
    std::string out =
        fmt::format("{} games in {:.2f} s on {} job{} ({:.1f} games/s)\n\n", games_, seconds, jobs,
                    jobs == 1 ? "" : "s", seconds > 0 ? games_ / seconds : 0.0);
    // The days heading is 18 characters long and overruns its width of 16, which is why the rows
    // below use 18 for that column.
    out += fmt::format("{:<10} {:<9} {:>5}  {:<16} {:<34} {:>5}  {:<16} {:<16}\n", "scenario",
                       "level", "games", "wins", "deaths", "unfin", "days med [p10-p90]",
                       "miles med [p10-p90]");
    for (const auto& [key, group] : groups_) {
        const Spread days = Spread::Of(group.days);
        const Spread miles = Spread::Of(group.miles);
        out += fmt::format("{:<10} {:<9} {:>5}  {:<16} {:<34} {:>5}  {:<18} {:<16}\n",
                           SimGame::ScenarioName(key.first), SimGame::DifficultyName(key.second),
                           group.games, Counts(group.wins), Counts(group.deaths), group.unfinished,
                           fmt::format("{} [{}-{}]", days.median, days.p10, days.p90),
                           fmt::format("{} [{}-{}]", miles.median, miles.p10, miles.p90));
    }
    out += "\nactions per game\n";
    for (const auto& [key, group] : groups_) {
        out += fmt::format("{:<10} {:<9} {}\n", SimGame::ScenarioName(key.first),
                           SimGame::DifficultyName(key.second), PerGame(group));
    }
    out += HuntingText();
    out += fmt::format("\n{} error{} and {} warning{} logged\n", Errors(), Errors() == 1 ? "" : "s",
                       Warnings(), Warnings() == 1 ? "" : "s");
    for (const Problem& p : problems_) {
        out += fmt::format("  {} in {} game{} (first: seed {}, {} {}): {}\n",
                           Log::LevelName(p.level), p.games, p.games == 1 ? "" : "s", p.firstSeed,
                           SimGame::ScenarioName(p.scenario), SimGame::DifficultyName(p.difficulty),
                           p.message);
    }
    return out;
}

std::string SimReport::HuntingText() const {
    // Shown once a strategy hunts at all; per game, so that the levels compare.
    bool hunted = false;
    // One tally in any group is enough to show the table, and then groups without tallies appear
    // as well, with zeros.
    for (const auto& entry : groups_) {
        hunted = hunted || !entry.second.tallies.empty();
    }
    if (!hunted) {
        return "";
    }
    std::string out = fmt::format(
        "\nhunting, per game: {:<10} {:<9} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6}"
        "  fishing: {:>6} {:>6} {:>6}  traps: {:>6} {:>6} {:>6}  {:>6}\n",
        "scenario", "level", "looks", "found", "kills", "harv", "meat", "wounds", "casts", "fish",
        "eaten", "set", "checks", "caught", "cooked");
    // Uses find because the group is const and a tally that was not recorded should read as 0.
    // With 5 in 20 games it gives 0.25. A name spelled differently from the recorded tally would
    // also show as 0.00, without an error.
    auto per = [](const Group& g, const char* name) {
        const auto found = g.tallies.find(name);
        return found == g.tallies.end() || g.games == 0
                   ? 0.0
                   : static_cast<double>(found->second) / g.games;
    };
    for (const auto& [key, group] : groups_) {
        out += fmt::format(
            "                   {:<10} {:<9} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f} {:>6.2f}"
            "           {:>6.2f} {:>6.2f} {:>6.2f}         {:>6.2f} {:>6.2f} {:>6.2f}  {:>6.2f}"
            "  died wounded {}\n",
            SimGame::ScenarioName(key.first), SimGame::DifficultyName(key.second),
            per(group, "looks"), per(group, "found"), per(group, "kills"), per(group, "harvests"),
            per(group, "meat eaten"), per(group, "wounded"), per(group, "casts"),
            per(group, "fish"), per(group, "fish eaten"), per(group, "traps set"),
            per(group, "trap checks"), per(group, "trap catches"), per(group, "cooked"),
            group.diedWounded);
    }
    return out;
}

// Seed and strategy are passed in because the report as a whole does not hold them; each group
// covers just a scenario and a difficulty.
std::string SimReport::Json(double seconds, int jobs, const std::string& strategy,
                            std::uint32_t seed) const {
    nlohmann::ordered_json out;
    out["games"] = games_;
    out["seed"] = seed;
    out["strategy"] = strategy;
    out["jobs"] = jobs;
    out["seconds"] = seconds;
    out["gamesPerSecond"] = seconds > 0 ? games_ / seconds : 0.0;
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const auto& [key, group] : groups_) {
        // Unlike the text, tallies and actions are totals here, so a reader has to divide by games
        // to get the rates. The maps become objects keyed by name.
        groups.push_back({{"scenario", key.first},
                          {"scenarioName", SimGame::ScenarioName(key.first)},
                          {"difficulty", key.second},
                          {"difficultyName", SimGame::DifficultyName(key.second)},
                          {"games", group.games},
                          {"wins", group.wins},
                          {"deaths", group.deaths},
                          {"unfinished", group.unfinished},
                          {"tallies", group.tallies},
                          {"diedWounded", group.diedWounded},
                          {"days", SpreadJson(Spread::Of(group.days))},
                          {"miles", SpreadJson(Spread::Of(group.miles))},
                          {"actions", group.actions}});
    }
    out["groups"] = std::move(groups);
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    for (const Problem& p : problems_) {
        problems.push_back({{"level", Log::LevelName(p.level)},
                            {"message", p.message},
                            {"games", p.games},
                            {"firstSeed", p.firstSeed},
                            {"scenario", p.scenario},
                            {"difficulty", p.difficulty}});
    }
    out["logged"] = std::move(problems);
    return out.dump(2) + "\n";
}

}  // namespace TarnwickSim
