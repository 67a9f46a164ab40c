#pragma once
// What a run of simulated games found: per wilderness and level the games, wins by kind, deaths
// by cause, days survived and miles travelled (median and spread), and every warning and error
// logged, each with the seed of the first game that logged it. The same games give the same
// report whatever order they finished in.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/SimGame.h"

namespace TarnwickSim {

class SimReport {
public:
    struct Spread {
        int median = 0, p10 = 0, p90 = 0, min = 0, max = 0;
        static Spread Of(std::vector<int> values);
    };
    struct Group {
        int games = 0;
        int unfinished = 0;
        std::map<std::string, int> wins;    // by kind
        std::map<std::string, int> deaths;  // by cause
        std::vector<int> days, miles;
        std::map<std::string, int> tallies;   // summed over the games
        int diedWounded = 0;                  // died after an animal had wounded them
        std::map<std::string, long> actions;  // uses of each action, summed over the games
    };
    struct Problem {
        Engine::LogLevel level;
        std::string message;
        int games = 0;  // how many games logged it
        std::uint32_t firstSeed = 0;
        int scenario = 0, difficulty = 0;
    };

    // Results must be added in the order of the games, not of their finishing.
    void Add(const SimGameResult& result);

    int Games() const { return games_; }
    int Errors() const;
    int Warnings() const;
    const std::map<std::pair<int, int>, Group>& Groups() const { return groups_; }
    const std::vector<Problem>& Problems() const { return problems_; }

    std::string Text(double seconds, int jobs) const;
    std::string Json(double seconds, int jobs, const std::string& strategy,
                     std::uint32_t seed) const;

private:
    std::string HuntingText() const;

    int games_ = 0;
    std::map<std::pair<int, int>, Group> groups_;
    std::vector<Problem> problems_;
};

}  // namespace TarnwickSim
