#pragma once
// One whole game played headless from the first scene: the main menu's buttons for the slot, the
// wilderness and the level, then the strategy's moves until a death or a rescue is shown. The
// game runs in a context of its own, made by the caller, on a virtual clock.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"

namespace Engine {
class HeadlessRunner;
class ScenePrototypes;
}  // namespace Engine

namespace TarnwickSim {

struct SimGamePlan {
    int scenario = 1001;  // 1001 lake, 1002 river, 1003 mountains, 1004 swamp
    int difficulty = 20;  // 10, 20 or 30
    std::uint32_t seed = 1;
    std::string strategy = "careful";
};

struct SimLogged {
    Engine::LogLevel level;
    std::string message;  // with the object's path in front when there is one
};

// The six vital stats at one game hour, in percent of their maximum (as the timeline keeps them:
// condition, body heat, energy, stamina, hydration, calories).
struct SimHour {
    int hour = 0;
    std::array<std::uint8_t, 6> stats{};
    friend bool operator==(const SimHour&, const SimHour&) = default;
};

struct SimGameResult {
    SimGamePlan plan;
    // "won", "died" or "unfinished" (the game neither ended nor could go on within the limits).
    std::string outcome;
    std::string kind;  // the win or the cause of death as the end screen names it
    int days = 0;
    int miles = 0;
    int moves = 0;
    double virtualSeconds = 0;
    std::vector<SimLogged> logged;       // every warning and error of the game
    std::map<std::string, int> tallies;  // the strategy's own counts (SimStrategy::Tallies)
    // How often each of the game's actions was used, by the names of SimGame::ActionOf.
    std::map<std::string, int> actions;
    // Hour by hour, from the game's timeline; kept only when the game is asked to (SetKeepVitals).
    std::vector<SimHour> vitals;
};

class SimGame {
public:
    // Makes the context of one game: its own seed and data folder, every component type, no echo
    // of the log to standard error. The game adds the scene manager.
    using ContextFactory = std::function<std::unique_ptr<Engine::Context>(
        std::uint32_t seed, const std::filesystem::path& dataDir)>;

    static constexpr double FRAME_SECONDS = 1.0 / 20.0;
    static constexpr double SETTLE_SECONDS = 0.6;  // a screen's slide in or out after a click
    static constexpr double LONGEST_GAME_SECONDS = 4 * 3600;  // of virtual time
    static constexpr int MOST_MOVES = 20000;
    // The first start's disclaimer, accepted before the main menu opens.
    static constexpr const char* DISCLAIMER_ACCEPT = "Disclaimer/Accept";
    // The longest frame an idle game takes without losing time: the game clock gives one game
    // minute per 3 real seconds and at most one minute a frame, carrying the rest.
    static constexpr double IDLE_FRAME_SECONDS = 3.0;

    SimGame(ContextFactory factory, std::string contentDir);
    ~SimGame();

    // Plays the game in this data folder, made empty first and removed afterwards.
    SimGameResult Play(const SimGamePlan& plan, const std::filesystem::path& dataDir) const;

    // Keeps each game's timeline, as the game saved it, in this folder under
    // TimelineFileName(plan); an empty path keeps none.
    void SetTimelineFolder(std::filesystem::path folder) { timelineFolder_ = std::move(folder); }
    static std::string TimelineFileName(const SimGamePlan& plan);
    // Reads the vital stats of every game hour into the result (for the report's charts); off by
    // default, since a plain run needs none of them.
    void SetKeepVitals(bool keep) { keepVitals_ = keep; }

    // Whether each game copies scenes built once rather than building them from their files
    // (on by default: the content does not change during a run, and the games come out the same).
    void SetPrototypes(bool use) { usePrototypes_ = use; }

    // Lets idle time pass in frames as long as the game clock keeps up with (the last one shorter).
    static void RunIdle(Engine::HeadlessRunner& runner, double seconds);

    // Scenario ids and levels the menu offers, and the buttons that choose them.
    static const std::vector<int>& Scenarios();
    static const std::vector<int>& Difficulties();
    static std::string ScenarioName(int scenario);
    static std::string DifficultyName(int difficulty);
    // The action a click on this button stands for ("gather wood", "light fire" ...), or empty
    // for a button that only moves between screens or closes one.
    static std::string ActionOf(std::string_view button);

private:
    // A set of built scenes for one game at a time, made on first need: games on several threads
    // each take their own.
    std::shared_ptr<Engine::ScenePrototypes> TakePrototypes(
        const std::filesystem::path& dataDir) const;
    void ReturnPrototypes(std::shared_ptr<Engine::ScenePrototypes> prototypes) const;

    ContextFactory factory_;
    std::string contentDir_;
    std::filesystem::path timelineFolder_;
    bool keepVitals_ = false;
    bool usePrototypes_ = true;
    mutable std::mutex shelfLock_;
    mutable std::vector<std::shared_ptr<Engine::ScenePrototypes>> shelf_;
    // The sets' data folders, removed at the end.
    mutable std::vector<std::filesystem::path> homes_;
};

}  // namespace TarnwickSim
