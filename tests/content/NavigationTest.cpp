// Leaving and stepping back on the real content: the back key on each screen, the quit screen of
// a running game (saved on disk before the program ends), the settings screen whose choice holds
// over a restart (and the rain particles it turns off), the first start's disclaimer and the
// skippable opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "ContentGame.h"
#include "core/GameTimeTicks.h"
#include "core/SaveDataArray.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Platform.h"
#include "presentation/BackButtonHandler.h"
#include "presentation/CutSceneHandler.h"

namespace ContentTest {
namespace {

// Drives the game headlessly through its own buttons and a simulated back key, then reads the
// result from scene paths, labels, counters, files in the data folder and the platform's quit
// flag. The fixtures built on this one share the base's context, runner and input, and keep their
// helpers to pressing and waiting, so the expectations sit mostly in the tests. A test first
// reaches the main menu or the lake location through a helper, then must check HasFatalFailure,
// because a fatal assertion inside a helper returns from that helper alone and the test would run
// on.
class Navigation : public ContentGame {
protected:
    void SetUp() override {
        // The base goes first: it makes the context that the platform is then handed to.
        ContentGame::SetUp();
        platform = &context->Provide(std::make_unique<Engine::Platform>());
    }

    // The key goes to the active scene's root, then SETTLE seconds are played so that the screens
    // have changed before the caller looks. A test that must see the frames straight after the
    // press calls PressBackKey itself.
    void Back() {
        platform->PressBackKey(context->ActiveScene()->Root());
        runner->RunSeconds(SETTLE);
    }

    // Uses the back handler's own measure of a shown screen, so test and handler agree on which
    // one is open. A path that finds nothing counts as not shown.
    bool OnScreen(const std::string& path) const {
        Engine::SceneObject* screen = Find(path);
        return screen && TarnwickGame::BackButtonHandler::IsScreenShown(*screen);
    }

    // The main-menu screen shown now (exactly one is).
    std::string MenuScreen() const {
        // Stays empty when no screen is shown, which fails a caller's comparison. With two shown
        // the test is marked failed and the later name in the list is returned.
        std::string shown;
        for (const char* name :
             {"Home", "Scenario", "Difficulty", "Gear", "Highscores", "Settings", "Quit"}) {
            if (OnScreen(std::string("Screens/") + name)) {
                EXPECT_EQ(shown, "") << "two screens shown: " << shown << " and " << name;
                shown = name;
            }
        }
        return shown;
    }

    void OpenMainMenu() {
        Boot();
        WaitForScene("mainmenu");
        runner->RunSeconds(SETTLE);
    }

    // A new game whose opening has been closed, on the location with its actions.
    void PlayingLake() {
        StartNewGame("Lake", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        Press("Overlays/CutScene/Panel/Skip");
        ASSERT_TRUE(Shown("Screens/Location/Actions"));
    }

    // Looked up anew on each call, so no pointer is kept over a scene change. Call it only once
    // the location is loaded.
    TarnwickGame::GameTimeTicks* Clock() const {
        return Find("Systems/Clock")->GetComponent<TarnwickGame::GameTimeTicks>();
    }

    // Owned by the context, so it is valid only as long as the context that SetUp filled.
    Engine::Platform* platform = nullptr;
};

TEST_F(Navigation, TheBackKeyOnEachMenuScreenGoesWhereItsBackButtonGoes) {
    struct Case {
        std::vector<std::string> presses;  // from the home screen
        const char* from;
        const char* to;
    };
    // Each row starts from Home. For Gear the presses pass Scenario and Difficulty, the tested key
    // steps back to Difficulty, and two more steps (Scenario, Home) clear the way for the next
    // row.
    const Case cases[] = {
        {{}, "Home", "Quit"},
        {{"Screens/Home/Settings"}, "Settings", "Home"},
        {{"Screens/Home/Highscores"}, "Highscores", "Home"},
        {{"Screens/Home/NewGame"}, "Scenario", "Home"},
        {{"Screens/Home/NewGame", "Screens/Scenario/Lake"}, "Difficulty", "Scenario"},
        {{"Screens/Home/NewGame", "Screens/Scenario/Lake", "Screens/Difficulty/SURVIVOR"},
         "Gear",
         "Difficulty"},
    };
    OpenMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Home/Slots/Slot1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        for (const std::string& press : c.presses) {
            Press(press);
        }
        ASSERT_EQ(MenuScreen(), c.from);
        Back();
        EXPECT_EQ(MenuScreen(), c.to);
        // Back home for the next case.
        for (int steps = 0; steps < 5 && MenuScreen() != "Home"; ++steps) {
            // Five steps are more than the deepest row needs; the limit keeps a key that leads
            // nowhere from looping forever.
            Back();
        }
        ASSERT_EQ(MenuScreen(), "Home");
    }
    // A question over the home screen: the key answers "no" and stays on the home screen.
    Find("Screens/ReplaceGame")->SetActive(true);
    Back();
    // Without the question the same key would lead from Home to Quit, so staying on Home shows
    // that the question took the press.
    EXPECT_FALSE(Shown("Screens/ReplaceGame"));
    EXPECT_EQ(MenuScreen(), "Home");
    // Checked before leaving, so that the later request can only come from the steps that follow.
    EXPECT_FALSE(platform->IsQuitRequested());
    Back();
    Press("Screens/Quit/Leave");
    EXPECT_TRUE(platform->IsQuitRequested()) << "the home screen's leaving ends the program";
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Navigation, TheBackKeyDuringPlaySavesPausesAndAsksAndASecondPressPlaysOn) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    // Starting a game may already have saved; with the file gone, finding it later proves a new
    // save.
    std::filesystem::remove(dataDir / "p1_gamestate.dat");
    Back();
    EXPECT_TRUE(Shown("Overlays/Quit/Ask"));
    EXPECT_TRUE(Clock()->IsPaused());
    EXPECT_TRUE(std::filesystem::exists(dataDir / "p1_gamestate.dat")) << "saved on the press";
    Back();
    EXPECT_FALSE(Shown("Overlays/Quit/Ask"));
    EXPECT_FALSE(Clock()->IsPaused());
    EXPECT_EQ(SceneName(), "survival");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Navigation, TheBackKeyOnAPageOverTheLocationGoesBackToTheLocation) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* page : {"Travel", "Inventory", "Fire", "Water", "Traps", "Fishing"}) {
        SCOPED_TRACE(page);
        Press(std::string("Screens/Location/Actions/") + page);
        // Must hold before the key is pressed: on the bare location the key would open the quit
        // question instead.
        ASSERT_TRUE(OnScreen(std::string("Screens/") + page));
        Back();
        EXPECT_FALSE(OnScreen(std::string("Screens/") + page));
        EXPECT_FALSE(Shown("Overlays/Quit/Ask")) << "one step back, not two";
        EXPECT_FALSE(Clock()->IsPaused());
    }
    Back();
    EXPECT_TRUE(Shown("Overlays/Quit/Ask")) << "from the location itself";
}

TEST_F(Navigation, TheBackKeyDoesNothingOverAnActionsResultOrWhileTheClockIsPaused) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Location/Actions/Travel");
    Press("Screens/Travel/PathA");
    runner->RunSeconds(1);
    ASSERT_TRUE(Shown("Overlays/ActionScreen/Action")) << "the walk is under way";
    Back();
    EXPECT_FALSE(Shown("Overlays/Quit/Ask"));
    // Clears whatever is still open, so that the paused clock alone can explain why the next press
    // is ignored.
    while (DismissOne()) {
    }
    Clock()->PauseTime();
    Back();
    EXPECT_FALSE(Shown("Overlays/Quit/Ask"));
}

TEST_F(Navigation, LeavingForGoodWaitsForTheSaveAndEndsWithTheFilesOnDisk) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* file :
         {"p1_gamestate.dat", "p1_multipleremaining.dat", "p1_nextlocation.dat"}) {
        std::filesystem::remove(dataDir / file);
    }
    // Not Back(), whose seconds of play would give the save time to finish before Exit is clicked,
    // and the wait would go untested.
    platform->PressBackKey(context->ActiveScene()->Root());
    input->Click("Overlays/Quit/Ask/Exit");
    // The save writes a file a frame; the program may end only after the last.
    int frames = 0;
    // The hundred frames only stop a hang. An end after, say, 30 frames leaves the loop normally,
    // fails the limit of 20 below and still has its files checked.
    while (!platform->IsQuitRequested() && frames < 100) {
        EXPECT_TRUE(Shown("Overlays/Quit/Saving"));
        runner->RunFrame();
        ++frames;
    }
    ASSERT_TRUE(platform->IsQuitRequested());
    EXPECT_LT(frames, 20) << "ends within a few frames";
    for (const char* file :
         {"p1_gamestate.dat", "p1_multipleremaining.dat", "p1_nextlocation.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(dataDir / file)) << file;
    }
    EXPECT_EQ(SceneName(), "survival") << "the program ends from where it was";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Navigation, LeavingForTheMainMenuSavesAndTheGameCanBeContinued) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    Back();
    Press("Overlays/Quit/Ask/MainMenu");
    WaitForScene("mainmenu");
    runner->RunSeconds(1);
    EXPECT_FALSE(platform->IsQuitRequested());
    Press("Screens/Home/Continue");
    WaitForScene("survival");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Navigation, ASoundChangeOnTheSettingsScreenHoldsOverARestart) {
    OpenMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Home/Settings");
    ASSERT_EQ(Label("Screens/Settings/Sound/Label"), "开启（最推荐）");
    Press("Screens/Settings/Sound");
    EXPECT_EQ(Label("Screens/Settings/Sound/Label"), "关闭");
    // The label alone could change without effect; the mixer shows that the sound is really off.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::Of(*context).MasterVolume(), 0.0f);

    // A restart: a new engine over the same data folder.
    input.reset();
    runner.reset();
    // Input and runner were built on the context, so they go before it, and the scene is unloaded
    // while the context still exists.
    context->UnloadActiveScene();
    context.reset();
    Tarnwick::AppOptions options;
    // The data folder is all that carries the choice over; the new context starts without the old
    // one's state.
    options.dataDir = dataDir.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    context = Tarnwick::MakeGameContext(options);
    // The old pointer went with its context, so the base's field must be set again before a scene
    // is loaded.
    scenes = &context->Provide(
        std::make_unique<Engine::SceneManager>(*context, options.ResolvedContentDir()));
    runner = std::make_unique<Engine::HeadlessRunner>(*context, FRAME);
    input = std::make_unique<Engine::HeadlessInput>(*context);

    scenes->LoadScene("boot");
    // No frame has run since the load, so the saved choice must be applied while the scene loads.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::Of(*context).MasterVolume(), 0.0f)
        << "silent from the first screen on";
    EXPECT_FALSE(Shown("Disclaimer")) << "accepted at the first start";
    WaitForScene("mainmenu");
    runner->RunSeconds(SETTLE);
    Press("Screens/Home/Settings");
    EXPECT_EQ(Label("Screens/Settings/Sound/Label"), "关闭");
}

// The streaks falling over the location's picture while it rains.
class RainOnThePicture : public Navigation {
protected:
    int Falling() const {
        int falling = 0;
        for (const auto& streak :
             Find("Screens/Location/Background/Sky/Rain/Streaks")->Children()) {
            falling += streak->ActiveSelf() ? 1 : 0;
        }
        return falling;
    }
    // The assertion that the rain is shown matters most to the test expecting no streaks: zero
    // would also be counted if it were not raining at all.
    void Rain() {
        Counter("Gear/Stats/Rain")->SetRemainingCountTo(120);
        runner->RunSeconds(1);
        ASSERT_TRUE(Shown("Screens/Location/Background/Sky/Rain"));
    }
};

TEST_F(RainOnThePicture, StreaksFallOnAFreshInstallAndStopWithTheRain) {
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    Rain();
    EXPECT_GT(Falling(), 0);
    Counter("Gear/Stats/Rain")->SetRemainingCountTo(0);
    runner->RunSeconds(2);
    EXPECT_FALSE(Shown("Screens/Location/Background/Sky/Rain"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RainOnThePicture, TurnedOffOnTheSettingsScreenTheRainShowsWithoutStreaks) {
    OpenMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Home/Settings");
    ASSERT_EQ(Label("Screens/Settings/RainParticles/Label"), "开启");
    Press("Screens/Settings/RainParticles");
    EXPECT_EQ(Label("Screens/Settings/RainParticles/Label"), "关闭（节省设备电池）");
    // The game starts in the same run of the program, so this covers the setting reaching a newly
    // loaded location, not a restart.
    PlayingLake();
    ASSERT_FALSE(HasFatalFailure());
    Rain();
    EXPECT_EQ(Falling(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Navigation, AFirstStartWaitsForTheDisclaimerBeforeTheMainMenu) {
    scenes->LoadScene("boot");
    // Loads the scene directly and leaves the question unanswered: three seconds show that it does
    // not close by itself.
    runner->RunSeconds(3);
    EXPECT_EQ(SceneName(), "boot");
    EXPECT_TRUE(Shown("Disclaimer"));
    Press("Disclaimer/Accept");
    WaitForScene("mainmenu");
    EXPECT_TRUE(context->Service<Engine::Prefs>()->HasKey("approved_disclaimer"));
}

// What the opening leaves behind: every saved counter, the cut-scene panel and its line.
struct AfterOpening {
    // Keyed by unique id, so two runs compare equal whatever order the counters are listed in.
    std::map<std::string, int> counts;
    bool panelShown = true;
    std::string line;
    int scenes = 0;
    // Compares all fields, so one added later takes part without further work.
    bool operator==(const AfterOpening&) const = default;
};

class SkipOpening : public Navigation {
protected:
    // Plays to 25 seconds after the start however long close takes: if it uses 16, 9 more follow;
    // if 1, then 24. Otherwise counters that move with time would differ for that reason alone.
    // Close must therefore stay under 25 seconds.
    template <class Close>
    AfterOpening Play(Close close) {
        StartNewGame("Lake", "SURVIVOR");
        const double start = runner->Now();
        close();
        runner->RunSeconds(start + 25 - runner->Now());
        AfterOpening a;
        for (auto* counter : context->ActiveScene()
                                 ->FindFirst<TarnwickGame::SaveDataArray>()
                                 ->GetMultipleRemainingList()) {
            a.counts[counter->GetUniqueId()] = counter->GetRemainingCount();
        }
        auto* cutScene = Find("Overlays/CutScene")->GetComponent<TarnwickGame::CutSceneHandler>();
        a.panelShown = cutScene->IsShowingCutscene();
        a.line = cutScene->CurrentLine();
        a.scenes = cutScene->cutsceneCounter;
        return a;
    }
    // Runs the whole fixture cycle within one test, so pointers taken earlier are stale
    // afterwards. An AfterOpening holds its own values and can be compared across it.
    void Again() {
        TearDown();
        SetUp();
    }
};

TEST_F(SkipOpening, SkippingTheLakeOpeningLeavesTheGameAsWatchingItToTheEnd) {
    const AfterOpening watched = Play([this] {
        runner->RunSeconds(15);
        EXPECT_FALSE(Shown("Overlays/CutScene/Panel/Continue")) << "offered after 15.5 seconds";
        Press("Overlays/CutScene/Panel/Continue");
    });
    EXPECT_FALSE(watched.panelShown);
    // Pins the watched run to a known end, since two runs that both went wrong could still be
    // equal. The space at the end is part of the line.
    EXPECT_EQ(watched.line, "我需要想办法摆脱这场混乱。 ");
    Again();
    const AfterOpening skipped = Play([this] {
        EXPECT_TRUE(Shown("Overlays/CutScene/Panel/Skip"));
        Press("Overlays/CutScene/Panel/Skip");
        EXPECT_FALSE(Shown("Overlays/CutScene/Panel"));
    });
    EXPECT_EQ(skipped, watched);
    Again();
    const AfterOpening escaped = Play([this] { Back(); });
    EXPECT_EQ(escaped, watched) << "the back key skips too";
    // In play the same key opens this question, so its absence shows that the opening took the
    // press first.
    EXPECT_FALSE(Shown("Overlays/Quit/Ask")) << "and does not ask to quit";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
