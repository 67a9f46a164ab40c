/*
 * Plays the opening scenes against simulated time and looks at what the cut-scene handler shows at
 * chosen moments. Opening builds a closed cut scene with its text, button, background and two
 * sound sources, and hands it to the IntroPlayer before the scene starts. Each test then starts an
 * intro and steps forward with RunUntil, reading the line, the button and the last clip on the
 * primary source. The moments are absolute and must be visited in rising order, because the clock
 * cannot go back.
 */
#include "presentation/IntroPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "presentation/CutSceneAudio.h"
#include "presentation/CutSceneHandler.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::CutSceneAudio;
using TarnwickGame::CutSceneHandler;
using TarnwickGame::IntroPlayer;
using TestSupport::TestScene;

struct Opening {
    TestScene t;
    CutSceneHandler* handler = nullptr;
    IntroPlayer* intro = nullptr;
    Engine::AudioSource* primary = nullptr;
    Engine::AudioSource* wipers = nullptr;

    Opening() {
        handler = t.Add<CutSceneHandler>("CutScene");
        handler->cutsceneGO = t.Object("CutScene/Panel");
        handler->dialogue = t.Add<Engine::Text>("CutScene/Panel/Line");
        handler->endDialogueButtonGO = t.Object("CutScene/Panel/Continue");
        handler->continueButtonText = t.Add<Engine::Text>("CutScene/Panel/Continue/Label");
        handler->introBackground = t.Object("IntroBack");
        primary = t.Add<Engine::AudioSource>("CutScene/Primary");
        handler->primarySource = primary;
        wipers = t.Add<Engine::AudioSource>("CutScene/Wipers");
        wipers->clip = {"sound/wipers.wav"};
        intro = t.Add<IntroPlayer>("Systems/Intro");
        intro->cutSceneHandler = handler;
        intro->carWipers = t.Add<CutSceneAudio>("CutScene/Wipers");
        intro->thundersound = {"sound/thunder.wav"};
        intro->carHitpedal = {"sound/pedal.wav"};
        intro->openDoor = {"sound/door.wav"};
        // Switched off before the start, so the cut scene begins closed and the intro itself has
        // to open it.
        t.Object("CutScene/Panel")->SetActive(false);
        t.Start();
    }
    // Takes a moment on the runner's clock and runs the time still missing, so waits do not add up
    // errors from one check to the next. The moment must not lie in the past.
    void RunUntil(double seconds) { t.RunSeconds(seconds - t.Runner().Now()); }
};

TEST(IntroPlayer, OtherScenariosShowNameAndObjectiveThenTheButton) {
    Opening o;
    o.intro->PlayIntro(1002, "独木舟河", "沿河而下");
    EXPECT_TRUE(o.handler->IsShowingCutscene());
    o.RunUntil(0.05);
    // Name and objective share one text, parted by a line break.
    EXPECT_EQ(o.handler->CurrentLine(), "独木舟河\n沿河而下");
    EXPECT_FALSE(o.handler->IsContinueButtonShown());
    // Checks fall 0.05 seconds after the full second to stay clear of frame edges. The button
    // arrives between 0.05 and 1.05, and the background goes between 1.05 and 2.05.
    o.RunUntil(1.05);
    EXPECT_TRUE(o.handler->IsContinueButtonShown());
    EXPECT_EQ(o.handler->continueButtonText->GetText(), "评估情况");
    EXPECT_TRUE(o.t.Object("IntroBack")->ActiveSelf());
    o.RunUntil(2.05);
    EXPECT_FALSE(o.t.Object("IntroBack")->ActiveSelf());
}

TEST(IntroPlayer, LakeOpeningFollowsItsScript) {
    Opening o;
    // The lake has its own script: the objective passed here must not turn up in any of the lines
    // below.
    o.intro->PlayIntro(IntroPlayer::SCENARIO_ID_PIKELAKE, "派克湖", "unused");

    struct Moment {
        double at;
        const char* line;
        const char* lastClip;
        bool button;
    };
    // Each row is the state at one moment, not a change, so a value repeats until something
    // replaces it. The clip stays on the source after it was started, which is why thunder is
    // still expected at 11.1. The button comes between 15.1 and 15.6 and stays while the lines go
    // on.
    const Moment script[] = {
        {2.9, "", "", false},
        {3.1, "", "sound/thunder.wav", false},
        {4.1, "在这种天气开车去派克湖可能不是个好主意。", "sound/thunder.wav", false},
        {8.1, "", "sound/thunder.wav", false},
        {11.1, "这条路变得不可逾越。。。看看我能不能。。。", "sound/thunder.wav", false},
        {12.1, "这条路变得不可逾越。。。看看我能不能。。。", "sound/pedal.wav", false},
        {15.1, "好吧，这没有任何帮助。我的车完全卡住了。", "sound/pedal.wav", false},
        {15.6, "好吧，这没有任何帮助。我的车完全卡住了。", "sound/pedal.wav", true},
        {19.1, "", "sound/pedal.wav", true},
        {20.1, "我需要想办法摆脱这场混乱。 ", "sound/door.wav", true},
    };
    for (const auto& m : script) {
        o.RunUntil(m.at);
        EXPECT_EQ(o.handler->CurrentLine(), m.line) << "at " << m.at;
        EXPECT_EQ(o.primary->clip.path, m.lastClip) << "at " << m.at;
        EXPECT_EQ(o.handler->IsContinueButtonShown(), m.button) << "at " << m.at;
    }
}

TEST(IntroPlayer, ClosingTheLakeOpeningAtItsButtonStillPlaysTheDoor) {
    Opening o;
    o.intro->PlayPikeLakeIntro();
    // 15.6 is the first moment in the script above at which the button is known to be there.
    o.RunUntil(15.6);
    o.handler->CloseCutScene();
    // Closing hides the cut scene but does not stop the script, so the door still reaches the
    // primary source by 20.1.
    o.RunUntil(20.1);
    EXPECT_FALSE(o.handler->IsShowingCutscene());
    EXPECT_EQ(o.primary->clip.path, "sound/door.wav");
}

}  // namespace
