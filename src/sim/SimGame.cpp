/*
 * Plays one whole game without a display and condenses it into a result. Play builds a fresh
 * context, clicks through the menus, then alternates between letting frames pass, looking for an
 * end overlay and asking the strategy for a move. Counters are read from the live scene before it
 * is unloaded, and the timeline file only after the context is destroyed. Games may run on several
 * threads through one const object: the state they share is the shelf of prototype sets and the
 * list of their folders, both guarded by one lock.
 */
#include "sim/SimGame.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "backends/headless/HeadlessRunner.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScenePrototypes.h"
#include "engine/TypeRegistry.h"
#include "outcomes/Timeline.h"
#include "sim/SimScreen.h"
#include "sim/SimStrategy.h"

namespace TarnwickSim {

using Engine::Context;
using Engine::Error;
using Engine::FieldInfo;
using Engine::HeadlessRunner;
using Engine::LogLevel;
using Engine::LogLine;
using Engine::Random;
using Engine::Scene;
using Engine::SceneManager;
using Engine::SceneObject;
using Engine::TypeInfoBase;
using Engine::ValueTypeOf;

namespace {

// Object paths as the scene names them; a renamed object has to be changed here too.
const char* const STATUS = "Screens/Hud/Status";
const char* const MILES_TRAVELED = "Gear/Stats/Miles Traveled";
const char* const VICTORY = "Overlays/Victory";

// One row ties an end overlay to the words the result reports for it.
struct Ending {
    const char* overlay;
    const char* outcome;
    const char* kind;
};
// The victory screen tells how the game was won by the text it shows.
const Ending ENDINGS[] = {
    {"Overlays/Victory/Safety", "won", "safety"},
    {"Overlays/Victory/Rescue", "won", "rescued"},
    {"Overlays/Death Thirst", "died", "thirst"},
    {"Overlays/Death Cold", "died", "cold"},
    {"Overlays/Death Condition", "died", "condition"},
    {"Overlays/Death Venom", "died", "venom"},
};

// The miles walked, read from their counter through its reflected count, or -1 when the scene has
// none. The status line cannot tell them: with the area map it shows the miles still to go, which
// is 0 at the end of every game won on foot.
int MilesTraveled(Context& context) {
    Scene* scene = context.ActiveScene();
    SceneObject* object = scene ? scene->Find(MILES_TRAVELED) : nullptr;
    const TypeInfoBase* counter = context.Types().Find("MultipleRemaining");
    const FieldInfo* count = counter ? counter->FindField("remainingCount") : nullptr;
    // The cast below reads raw memory, so a count of another type than int is refused here.
    if (!object || !count || count->type != &ValueTypeOf<int>()) {
        return -1;
    }
    for (const auto& component : object->Components()) {
        if (context.Types().TypeOf(*component) == counter) {
            // The field's address is worked out from the counter's own object, so the component
            // pointer is first turned into that by selfOf.
            return *static_cast<const int*>(count->address(counter->selfOf(component.get())));
        }
    }
    return -1;
}

// The number written just before the marker ("12 英里") or just after it ("天 7").
int NumberBefore(const std::string& text, std::string_view marker) {
    // In "12 英里" the marker starts at byte 3: the space is skipped back to 2, the digits back to
    // 0, and atoi reads 12, stopping at the space. A missing marker or no digits gives 0.
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        return 0;
    }
    std::size_t start = at;
    while (start > 0 && text[start - 1] == ' ') {
        --start;
    }
    std::size_t end = start;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') {
        --start;
    }
    return start == end ? 0 : std::atoi(text.c_str() + start);
}

int NumberAfter(const std::string& text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    // For "天 7" the reading starts right behind the marker and ends at the first character that is
    // no digit; a missing marker gives 0.
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + marker.size());
}

// Clicks the button once it can be reached, letting the screens slide meanwhile.
void ClickWhenReady(SimScreen& screen, HeadlessRunner& runner, const std::string& path) {
    // Ten virtual seconds are about 200 frames of 1/20 second. Running out of them throws, which
    // Play catches and logs, leaving the game "unfinished".
    for (double waited = 0; waited < 10; waited += SimGame::FRAME_SECONDS) {
        if (screen.IsClickable(path)) {
            screen.Click(path);
            // The settling time runs before returning, so the next button is looked for on the
            // screen this click opened.
            runner.RunSeconds(SimGame::SETTLE_SECONDS);
            return;
        }
        runner.RunFrame();
    }
    throw Error("the main menu never offered " + path + " (in scene \"" + screen.SceneName() +
                "\")");
}

// The stats of each hour the game's timeline recorded, or none when it cannot be read.
std::vector<SimHour> VitalsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<SimHour> vitals;
    // A file that is missing leaves the bytes empty, and a failed decoding leaves the list empty
    // rather than throwing.
    if (const auto timeline = TarnwickGame::Timeline::Decode(bytes)) {
        vitals.reserve(timeline->hours.size());
        for (const auto& hour : timeline->hours) {
            vitals.push_back({hour.hour, hour.stats});
        }
    }
    return vitals;
}

}  // namespace

SimGame::SimGame(ContextFactory factory, std::string contentDir)
    : factory_(std::move(factory)), contentDir_(std::move(contentDir)) {}

SimGame::~SimGame() {
    // The sets are let go before their folders are removed, as each was built on a context that
    // has its data folder there. Failures to remove are ignored, since a destructor must not
    // throw.
    shelf_.clear();
    std::error_code ec;
    for (const auto& home : homes_) {
        std::filesystem::remove_all(home, ec);
    }
}

// Hands out a set from the shelf, or builds a new one when the shelf is empty, so there are never
// more sets than games that ran at the same time, failed builds aside. The caller has the set to
// itself until ReturnPrototypes.
std::shared_ptr<Engine::ScenePrototypes> SimGame::TakePrototypes(
    const std::filesystem::path& dataDir) const {
    std::filesystem::path home;
    {
        // The lock covers the shelf and the numbering of the folders, but not the building below,
        // so other threads need not wait for a slow build.
        std::lock_guard lock(shelfLock_);
        if (!shelf_.empty()) {
            auto prototypes = std::move(shelf_.back());
            shelf_.pop_back();
            return prototypes;
        }
        // Named after this game too: two of them may play in one folder.
        home = dataDir.parent_path() / fmt::format("prototypes-{:x}-{}",
                                                   reinterpret_cast<std::uintptr_t>(this),
                                                   homes_.size());
        // Listed before it is created, so that the destructor removes it even if the building
        // fails. The list only grows, which makes its size a fresh number: the first set gets 0,
        // the next 1. The folder lies beside the game's own one because that is removed after each
        // game while the set lives on.
        homes_.push_back(home);
    }
    // The scenes' home context is never played: its data folder only has to exist.
    std::error_code ec;
    // An earlier run may have left a folder of the same name, as an object's address can come up
    // again.
    std::filesystem::remove_all(home, ec);
    std::filesystem::create_directories(home);
    return std::make_shared<Engine::ScenePrototypes>(factory_(1, home), contentDir_);
}

// Call this only when the game no longer uses the set: once on the shelf, another thread may take
// it at once.
void SimGame::ReturnPrototypes(std::shared_ptr<Engine::ScenePrototypes> prototypes) const {
    std::lock_guard lock(shelfLock_);
    shelf_.push_back(std::move(prototypes));
}

void SimGame::RunIdle(HeadlessRunner& runner, double seconds) {
    // A small tolerance, as the runner's own, so that rounding adds no sliver of a frame.
    for (double left = seconds; left > 1e-9; left -= IDLE_FRAME_SECONDS) {
        // Seven seconds pass as frames of 3, 3 and 1; the 0.6 seconds of settling pass as a single
        // frame.
        runner.RunFrameOf(left < IDLE_FRAME_SECONDS ? left : IDLE_FRAME_SECONDS);
    }
}

const std::vector<int>& SimGame::Scenarios() {
    static const std::vector<int> ids{1001, 1002, 1003, 1004};
    return ids;
}

const std::vector<int>& SimGame::Difficulties() {
    static const std::vector<int> levels{10, 20, 30};
    return levels;
}

// The name is also the last part of the menu button's path, and an empty one is how Play
// recognises an unknown scenario.
std::string SimGame::ScenarioName(int scenario) {
    switch (scenario) {
        case 1001:
            return "Lake";
        case 1002:
            return "River";
        case 1003:
            return "Mountains";
        case 1004:
            return "Swamp";
        default:
            return {};
    }
}

// Matches by the start of the path, so one entry covers every button below it, such as all those
// under "Screens/Fire/Tools/Buttons/". Several entries may share a name, and their clicks are then
// counted together.
std::string SimGame::ActionOf(std::string_view button) {
    struct Action {
        std::string_view prefix;
        const char* name;
    };
    static const Action ACTIONS[] = {
        {"Screens/Location/Actions/Travel", "travel"},
        {"Screens/Location/Actions/Wood", "gather wood"},
        {"Screens/Fire/Tools/Buttons/", "light fire"},
        {"Screens/Fire/Shave", "shave wood"},
        {"Screens/Fire/Feed/Firewood", "feed fire"},
        {"Screens/Fire/Feed/Hardwood", "feed fire"},
        {"Screens/Fire/Feed/Boil", "boil water"},
        {"Screens/Water/Here", "fetch water"},
        {"Screens/Water/Source/Fill", "fetch water"},
        {"Screens/Shelter/Lean-to/Build", "build shelter"},
        {"Screens/Shelter/Platform/Build", "build shelter"},
        {"Screens/Shelter/Rain Catcher/Build", "rain catcher"},
        {"Screens/Rest/Rest", "rest"},
        {"Overlays/DayRhythm/Night/Resting/Sleep", "sleep"},
        {"Overlays/SelectedItem/Screen/Panel/Drink", "drink"},
        {"Overlays/SelectedItem/Screen/Panel/Eat", "eat"},
        {"Overlays/SelectedItem/Screen/Panel/Use", "use item"},
        {"Screens/Crafting/Craft", "craft"},
        {"Overlays/SelectedItem/Screen/Panel/Disassemble", "take apart"},
    };
    for (const Action& action : ACTIONS) {
        // A button shorter than the prefix yields a shorter piece, which simply does not match.
        if (button.substr(0, action.prefix.size()) == action.prefix) {
            return action.name;
        }
    }
    return {};
}

// As with the scenarios, the name ends a button's path and an empty one marks an unknown level.
std::string SimGame::DifficultyName(int difficulty) {
    switch (difficulty) {
        case 10:
            return "PREPARED";
        case 20:
            return "SURVIVOR";
        case 30:
            return "EXTREME";
        default:
            return {};
    }
}

// A plan that cannot be played throws before any folder is touched. Once the menus are being
// clicked, a failure is logged in the result instead, so a long series of games can go on.
SimGameResult SimGame::Play(const SimGamePlan& plan, const std::filesystem::path& dataDir) const {
    SimGameResult result;
    result.plan = plan;
    result.outcome = "unfinished";
    std::unique_ptr<SimStrategy> strategy = SimStrategy::Make(plan.strategy);
    if (!strategy || ScenarioName(plan.scenario).empty() ||
        DifficultyName(plan.difficulty).empty()) {
        throw Error(fmt::format("cannot simulate scenario {} at level {} with strategy \"{}\"",
                                plan.scenario, plan.difficulty, plan.strategy));
    }
    std::error_code ec;
    // Leftovers of an earlier game would otherwise change what the menu offers and what the
    // timeline holds.
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir);
    {
        // The context lives only in this block, so it is gone before the timeline is read and the
        // folder removed.
        std::unique_ptr<Context> context = factory_(plan.seed, dataDir);
        // The listener holds a reference to the result, which is declared outside the block and so
        // outlives the context.
        context->Logger().AddListener([&result](const LogLine& line) {
            if (line.level != LogLevel::Info) {
                result.logged.push_back({line.level, line.context.empty()
                                                         ? line.message
                                                         : line.context + ": " + line.message});
            }
        });
        auto& scenes = context->Provide(std::make_unique<SceneManager>(*context, contentDir_));
        std::shared_ptr<Engine::ScenePrototypes> prototypes;
        if (usePrototypes_) {
            prototypes = TakePrototypes(dataDir);
            // Set before the first scene is loaded, so that scene too can come from the
            // prototypes.
            scenes.UsePrototypes(prototypes);
        }
        HeadlessRunner runner(*context, FRAME_SECONDS);
        SimScreen screen(*context);
        // The player's own choices come from a source apart from the game's, seeded alike.
        Random choices(plan.seed ^ 0x5eed5eedu);
        try {
            scenes.LoadScene("boot");
            // A first start shows the disclaimer; the player accepts it.
            runner.RunFrame();
            // The button is clicked only if it is there, so a start without the disclaimer goes on
            // to the menu just the same.
            if (screen.IsClickable(DISCLAIMER_ACCEPT)) {
                screen.Click(DISCLAIMER_ACCEPT);
            }
            ClickWhenReady(screen, runner, "Screens/Home/Slots/Slot1");
            ClickWhenReady(screen, runner, "Screens/Home/NewGame");
            // Scenario 1001 clicks "Screens/Scenario/Lake" and level 20
            // "Screens/Difficulty/SURVIVOR". The steps must keep the menu's order, since each
            // screen is reached through the one before.
            ClickWhenReady(screen, runner, "Screens/Scenario/" + ScenarioName(plan.scenario));
            ClickWhenReady(screen, runner, "Screens/Difficulty/" + DifficultyName(plan.difficulty));
            for (const std::string& gear : strategy->GearClicks()) {
                ClickWhenReady(screen, runner, gear);
            }
            ClickWhenReady(screen, runner, "Screens/Gear/Start");
            bool rested = false;
            // Passes that make no move still use virtual time, so the time limit ends a game that
            // hangs where the move limit would not.
            while (result.moves < MOST_MOVES && runner.Now() < LONGEST_GAME_SECONDS) {
                // Nothing slides after a rest, so its settling time is idle too.
                if (rested) {
                    RunIdle(runner, SETTLE_SECONDS);
                } else {
                    runner.RunSeconds(SETTLE_SECONDS);
                }
                if (screen.SceneName() != "survival") {
                    // Another scene is still up: wait another settling time without asking the
                    // strategy.
                    continue;
                }
                const std::string status = screen.Label(STATUS);
                // An empty label keeps the last values read, so the result still has a day count
                // when the status line is hidden at the end.
                if (!status.empty()) {
                    result.days = NumberAfter(status, "天 ");
                    result.miles = NumberBefore(status, "英里");
                }
                const Ending* ended = nullptr;
                for (const Ending& ending : ENDINGS) {
                    // The first entry shown wins, so a victory goes before a death if both
                    // overlays are up.
                    if (!ended && screen.IsShown(ending.overlay)) {
                        ended = &ending;
                    }
                }
                if (ended) {
                    result.outcome = ended->outcome;
                    result.kind = ended->kind;
                    break;
                }
                if (screen.IsShown(VICTORY)) {
                    // Its text follows a frame later; a move now would leave the ended game.
                    continue;
                }
                const SimMove move = strategy->NextMove(screen, choices);
                ++result.moves;
                // A click takes precedence: the move's waiting time and rest flag count only when
                // it names no button.
                rested = move.click.empty() && move.rest;
                if (!move.click.empty()) {
                    screen.Click(move.click);
                    if (std::string action = ActionOf(move.click); !action.empty()) {
                        ++result.actions[action];
                    }
                } else if (rested) {
                    RunIdle(runner, move.waitSeconds);
                } else {
                    runner.RunSeconds(move.waitSeconds);
                }
            }
        } catch (const std::exception& e) {
            // The outcome stays "unfinished", and the moves, days and actions counted so far are
            // kept.
            result.logged.push_back(
                {LogLevel::Error, std::string("the simulated player: ") + e.what()});
        }
        if (screen.SceneName() == "survival") {
            // Read while the scene still exists. With no counter to read, the miles from the
            // status line stand.
            if (const int miles = MilesTraveled(*context); miles >= 0) {
                result.miles = miles;
            }
        }
        result.virtualSeconds = runner.Now();
        result.tallies = strategy->Tallies();
        // The scene has to go before its prototypes are put back for other games to use.
        context->UnloadActiveScene();
        if (prototypes) {
            ReturnPrototypes(std::move(prototypes));
        }
    }
    if (keepVitals_) {
        result.vitals = VitalsOf(dataDir / "p1_timeline.dat");
    }
    if (!timelineFolder_.empty()) {
        // The slot's timeline is whole once the scene is gone: it is written as the game ends
        // and as the scene closes.
        std::filesystem::copy_file(dataDir / "p1_timeline.dat",
                                   timelineFolder_ / TimelineFileName(plan),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        // A failed copy costs only the kept timeline, so it becomes a warning and the result is
        // still returned.
        if (ec) {
            result.logged.push_back(
                {LogLevel::Warning, "the game's timeline was not kept: " + ec.message()});
        }
    }
    std::filesystem::remove_all(dataDir, ec);
    return result;
}

// Scenario 1002 at level 30 with seed 7 gives "timeline-1002-30-7.dat". The strategy is not part
// of the name.
std::string SimGame::TimelineFileName(const SimGamePlan& plan) {
    return fmt::format("timeline-{}-{}-{}.dat", plan.scenario, plan.difficulty, plan.seed);
}

}  // namespace TarnwickSim
