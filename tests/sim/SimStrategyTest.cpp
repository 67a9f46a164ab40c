// The careful player on the game's own scenes: it looks after thirst and hunger through the
// inventory's buttons, takes only what is safe unless it must, sleeps through the nights and
// greets each day, and plays the same game again from the same seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "sim/CarefulStrategy.h"
#include "sim/SimGame.h"
#include "sim/SimScreen.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;

const char* const END_SCREENS[] = {"Overlays/Victory", "Overlays/Death Thirst",
                                   "Overlays/Death Cold", "Overlays/Death Condition",
                                   "Overlays/Death Venom"};
const std::string PANEL = "Overlays/SelectedItem/Screen/Panel/";
const std::string STATS = "Screens/Location/Stats/";
const std::string NIGHT = "Overlays/DayRhythm/Night/";

// One click of the player, with what the screen showed when it was made.
struct Click {
    std::string path;
    std::string item;  // the selected-item screen's name, when it is up
    float hydration;
    float calories;

    bool operator==(const Click&) const = default;
};

struct Played {
    std::vector<Click> clicks;
    std::string ending;
    std::vector<std::string> errors;
};

// Plays one game with the careful player, as the simulator does, keeping every click.
Played PlayCareful(const std::filesystem::path& dataDir, const std::string& scenario,
                   const std::string& level, std::uint32_t seed) {
    Played played;
    Tarnwick::AppOptions options;
    options.dataDir = dataDir.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    options.seed = seed;
    std::filesystem::create_directories(dataDir);
    std::unique_ptr<Engine::Context> context = Tarnwick::MakeGameContext(options);
    context->Logger().AddListener([&played](const Engine::LogLine& line) {
        if (line.level == Engine::LogLevel::Error) {
            played.errors.push_back(line.context + ": " + line.message);
        }
    });
    auto& scenes = context->Provide(
        std::make_unique<Engine::SceneManager>(*context, options.ResolvedContentDir()));
    Engine::HeadlessRunner runner(*context, SimGame::FRAME_SECONDS);
    TarnwickSim::SimScreen screen(*context);
    Engine::Random choices(seed);
    TarnwickSim::CarefulStrategy careful;

    auto press = [&](const std::string& path) {
        for (double waited = 0; waited < 15 && !screen.IsClickable(path);
             waited += SimGame::FRAME_SECONDS) {
            runner.RunFrame();
        }
        screen.Click(path);
        runner.RunSeconds(SimGame::SETTLE_SECONDS);
    };
    scenes.LoadScene("boot");
    runner.RunFrame();
    if (screen.IsClickable(SimGame::DISCLAIMER_ACCEPT)) {
        press(SimGame::DISCLAIMER_ACCEPT);
    }
    press("Screens/Home/Slots/Slot1");
    press("Screens/Home/NewGame");
    press("Screens/Scenario/" + scenario);
    press("Screens/Difficulty/" + level);
    press("Screens/Gear/Start");
    for (int moves = 0; moves < SimGame::MOST_MOVES && runner.Now() < SimGame::LONGEST_GAME_SECONDS;
         ++moves) {
        runner.RunSeconds(SimGame::SETTLE_SECONDS);
        if (screen.SceneName() != "survival") {
            continue;
        }
        for (const char* end : END_SCREENS) {
            if (played.ending.empty() && screen.IsShown(end)) {
                played.ending = end;
            }
        }
        if (!played.ending.empty()) {
            break;
        }
        const TarnwickSim::SimMove move = careful.NextMove(screen, choices);
        if (move.click.empty()) {
            SimGame::RunIdle(runner, move.waitSeconds);
            continue;
        }
        played.clicks.push_back({move.click, screen.Label(PANEL + "Name"),
                                 screen.Fill(STATS + "Hydration/Track/Bar"),
                                 screen.Fill(STATS + "Calories/Track/Bar")});
        screen.Click(move.click);
    }
    context->UnloadActiveScene();
    return played;
}

struct Case {
    const char* scenario;
    const char* level;
    std::uint32_t seed;
};

TEST(CarefulStrategy, LooksAfterItselfSleepsAtNightAndReplaysFromItsSeed) {
    TestSupport::TempFolder work;
    const Case cases[] = {{"Lake", "SURVIVOR", 11}, {"Swamp", "EXTREME", 4}};
    for (const Case& game : cases) {
        SCOPED_TRACE(std::string(game.scenario) + " " + game.level);
        const Played first = PlayCareful(work.Path() / "a", game.scenario, game.level, game.seed);
        EXPECT_FALSE(first.ending.empty()) << "the game did not end";
        EXPECT_TRUE(first.errors.empty()) << first.errors.front();

        int drinks = 0;
        int meals = 0;
        for (const Click& click : first.clicks) {
            if (click.path == PANEL + "Drink") {
                ++drinks;
                EXPECT_LT(click.hydration, TarnwickSim::CarefulStrategy::DRINK_BELOW_HYDRATION);
                // Untreated water only when the survivor would otherwise die of thirst.
                if (click.item != "干净的水") {
                    EXPECT_EQ(click.item, "生水");
                    EXPECT_LT(click.hydration, TarnwickSim::CarefulStrategy::DESPERATE_HYDRATION);
                }
            } else if (click.path == PANEL + "Eat") {
                ++meals;
                EXPECT_LT(click.calories, TarnwickSim::CarefulStrategy::EAT_BELOW_CALORIES);
                EXPECT_NE(click.item, "野莓");
            }
        }
        EXPECT_GT(drinks + meals, 0) << "the survivor never drank nor ate";

        // Every night is slept through, and every morning's sunrise closed (but the last, when
        // the game ends in the night's rest).
        int sleeps = 0, mornings = 0;
        for (const Click& click : first.clicks) {
            sleeps += click.path == NIGHT + "Resting/Sleep" ? 1 : 0;
            mornings += click.path == NIGHT + "Sunrise/Continue" ? 1 : 0;
        }
        EXPECT_GT(sleeps, 0);
        EXPECT_GE(sleeps, mornings);
        EXPECT_LE(sleeps - mornings, 1);

        const Played again = PlayCareful(work.Path() / "b", game.scenario, game.level, game.seed);
        EXPECT_EQ(again.ending, first.ending);
        EXPECT_TRUE(again.clicks == first.clicks) << "the replay made other moves";
    }
}

// Work on a shelter is for the night it is built for: after an hour of building the survivor
// walks on only once it has slept.
TEST(CarefulStrategy, BuildsItsShelterWhereItSpendsTheNight) {
    TestSupport::TempFolder work;
    int builds = 0;
    // A few games, since one whose evenings all go to searching the place builds nothing.
    for (const std::uint32_t seed : {11u, 12u, 13u}) {
        const Played game =
            PlayCareful(work.Path() / std::to_string(seed), "Lake", "SURVIVOR", seed);
        ASSERT_FALSE(game.ending.empty()) << "the game did not end";
        for (std::size_t i = 0; i < game.clicks.size(); ++i) {
            if (game.clicks[i].path != "Screens/Shelter/Lean-to/Build") {
                continue;
            }
            ++builds;
            for (std::size_t next = i + 1; next < game.clicks.size(); ++next) {
                const std::string& path = game.clicks[next].path;
                if (path == NIGHT + "Resting/Sleep") {
                    break;
                }
                ASSERT_NE(path, "Screens/Location/Actions/Travel")
                    << "walked away from the shelter of click " << i << " before the night";
            }
        }
    }
    EXPECT_GT(builds, 0) << "no shelter was built";
}

}  // namespace

namespace {

TEST(CarefulStrategy, ReadsTheCampfiresMinutesFromItsLabel) {
    struct Case {
        const char* label;
        int minutes;
    };
    for (const Case& c : {Case{"无", 0}, Case{"20  分钟", 20}, Case{"45 分钟", 45},
                          Case{"1 小时 5 分钟", 65}, Case{"2 小时 0 分钟", 120}}) {
        EXPECT_EQ(TarnwickSim::CarefulStrategy::CampfireMinutes(c.label), c.minutes) << c.label;
    }
}

// The path card's estimate names the walk's hours as a range; the upper end is what the light
// must cover. The last leg and the night's cards give no hours.
TEST(CarefulStrategy, ReadsTheLongestWalkFromThePathsEstimate) {
    struct Case {
        const char* estimate;
        int hours;
    };
    for (const Case& c :
         {Case{"3 英里 拿 4-5 小时 行走", 5}, Case{"12 英里 拿 10-11 小时 行走", 11},
          Case{"安全已近.", 0}, Case{"", 0}, Case{"3 英里", 0}}) {
        EXPECT_EQ(TarnwickSim::CarefulStrategy::WalkHours(c.estimate), c.hours) << c.estimate;
    }
}

TEST(SimGame, NamesTheActionsOfTheCampsButtons) {
    using TarnwickSim::SimGame;
    EXPECT_EQ(SimGame::ActionOf("Screens/Location/Actions/Wood"), "gather wood");
    EXPECT_EQ(SimGame::ActionOf("Screens/Fire/Tools/Buttons/Hand Drill"), "light fire");
    EXPECT_EQ(SimGame::ActionOf("Screens/Fire/Feed/Hardwood"), "feed fire");
    EXPECT_EQ(SimGame::ActionOf("Screens/Fire/Feed/Boil"), "boil water");
    EXPECT_EQ(SimGame::ActionOf("Screens/Water/Here"), "fetch water");
    EXPECT_EQ(SimGame::ActionOf("Screens/Crafting/Craft"), "craft");
    EXPECT_EQ(SimGame::ActionOf("Screens/Crafting/Next"), "");
    EXPECT_EQ(SimGame::ActionOf("Screens/Shelter/Platform/Build"), "build shelter");
    EXPECT_EQ(SimGame::ActionOf("Screens/Shelter/Rain Catcher/Build"), "rain catcher");
    EXPECT_EQ(SimGame::ActionOf("Screens/Rest/Rest Long"), "rest");
    EXPECT_EQ(SimGame::ActionOf("Screens/Fire/Back"), "") << "moving between screens is no action";
    EXPECT_EQ(SimGame::ActionOf("Screens/Rest/Back"), "");
}

}  // namespace
