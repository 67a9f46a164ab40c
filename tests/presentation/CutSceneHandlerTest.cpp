/*
 * Runs a cutscene panel against the scene's clock: tests schedule lines, sounds, buttons and
 * events at delays, move time on and look at what has happened. Delays count from the call that
 * sets them, while RunUntil takes a time counted from the start of the scene, so its times must
 * rise within a test. What the tests mainly pin down is which pending steps a newly begun cutscene
 * drops: lines and sounds go, while the continue button, the closing without a button and delayed
 * events still come. Skipping instead carries out what is left at once, without its sounds.
 */
#include "presentation/CutSceneHandler.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::CutSceneHandler;
using TestSupport::EventRecorder;
using TestSupport::TestScene;

// A handler with all its parts wired, in a scene that is already live. The recorder takes the
// scene's bus, so it must stay declared after the scene.
struct CutScene {
    TestScene t;
    CutSceneHandler* handler = nullptr;
    Engine::AudioSource* primary = nullptr;
    EventRecorder recorder{t.Bus()};

    CutScene() {
        handler = t.Add<CutSceneHandler>("CutScene");
        handler->cutsceneGO = t.Object("CutScene/Panel");
        handler->dialogue = t.Add<Engine::Text>("CutScene/Panel/Line");
        handler->endDialogueButtonGO = t.Object("CutScene/Panel/Continue");
        handler->continueButtonText = t.Add<Engine::Text>("CutScene/Panel/Continue/Label");
        handler->introBackground = t.Object("IntroBack");
        primary = t.Add<Engine::AudioSource>("CutScene/Primary");
        handler->primarySource = primary;
        handler->secondarySource = t.Add<Engine::AudioSource>("CutScene/Secondary");
        handler->skipButtonGO = t.Object("CutScene/Panel/Skip");
        // Hidden before the scene starts, so a panel seen later was opened by a cutscene.
        t.Object("CutScene/Panel")->SetActive(false);
        // Recording begins before Start(), so a begin or end raised during start-up would show up
        // in the lists the tests compare.
        recorder.Record("CutSceneBegins");
        recorder.Record("CutSceneEnds");
        t.Start();
    }

    const std::string& Line() { return handler->CurrentLine(); }
    bool PanelShown() { return handler->IsShowingCutscene(); }
    bool ButtonShown() { return handler->IsContinueButtonShown(); }
    // Runs up to this many seconds after the scene was made live.
    void RunUntil(double seconds) { t.RunSeconds(seconds - t.Runner().Now()); }
};

TEST(CutSceneHandler, BeginningShowsAnEmptyPanelWithoutItsButton) {
    CutScene s;
    EXPECT_FALSE(s.ButtonShown()) << "hidden at first activation";
    // Leftover text, so that the empty line checked below shows that beginning a cutscene clears
    // it.
    s.handler->dialogue->SetText("old");
    s.handler->BeginCutscene();
    EXPECT_EQ(s.handler->cutsceneCounter, 1);
    EXPECT_TRUE(s.PanelShown());
    EXPECT_EQ(s.Line(), "");
    EXPECT_FALSE(s.ButtonShown());
    EXPECT_EQ(s.recorder.Names(), (std::vector<std::string>{"CutSceneBegins"}));
    s.handler->CloseCutScene();
    EXPECT_FALSE(s.PanelShown());
    EXPECT_EQ(s.recorder.Names(), (std::vector<std::string>{"CutSceneBegins", "CutSceneEnds"}));
    EXPECT_TRUE(s.t.Errors().empty()) << "both raises are optional";
}

// A scene with lines at 4, 8 and 11 seconds and its button at 9; a second scene begins at 6.
TEST(CutSceneHandler, ALaterSceneDropsTheEarlierOnesPendingLinesButNotItsButton) {
    CutScene s;
    s.handler->BeginCutscene();
    s.handler->AddDialogueAfterSeconds("first", 4);
    s.handler->AddDialogueAfterSeconds("second", 8);
    s.handler->AddDialogueAfterSeconds("third", 11);
    s.handler->EndCutsceneAfterDelay("继续", 9);
    EXPECT_EQ(s.handler->continueButtonText->GetText(), "继续") << "the label is set at once";

    s.RunUntil(3.9);
    EXPECT_EQ(s.Line(), "");
    s.RunUntil(4.1);
    EXPECT_EQ(s.Line(), "first");

    // The second cutscene begins at 6, so its line with a delay of 1 is due at 7. The first one's
    // line at 8 and its button at 9 fall after that, which lets the checks at 8.5 and 9.1 tell the
    // two rules apart.
    s.RunUntil(6);
    s.handler->BeginCutscene();
    s.handler->AddDialogueAfterSeconds("new", 1);
    EXPECT_EQ(s.Line(), "");
    s.RunUntil(7.1);
    EXPECT_EQ(s.Line(), "new");
    s.RunUntil(8.5);
    EXPECT_EQ(s.Line(), "new") << "the first scene's line at 8 is dropped";
    EXPECT_FALSE(s.ButtonShown());
    s.RunUntil(9.1);
    EXPECT_TRUE(s.ButtonShown()) << "the first scene's button still comes";
    s.RunUntil(12);
    EXPECT_EQ(s.Line(), "new") << "and its line at 11 is dropped too";
    EXPECT_EQ(s.handler->cutsceneCounter, 2);
}

TEST(CutSceneHandler, SoundsBelongToTheirScene) {
    CutScene s;
    s.handler->BeginCutscene();
    // Thunder is due at 2 and the door at 5. The new cutscene begins between them, so at 6 the
    // source must still hold the thunder. The clip path is checked, not playback, so the sound
    // files needn't exist.
    s.handler->PlayPrimaryClipAfterSeconds({"sound/thunder.wav"}, 2);
    s.handler->PlayPrimaryClipAfterSeconds({"sound/door.wav"}, 5);
    s.RunUntil(2.1);
    EXPECT_EQ(s.primary->clip.path, "sound/thunder.wav");
    s.handler->BeginCutscene();
    s.RunUntil(6);
    EXPECT_EQ(s.primary->clip.path, "sound/thunder.wav");
}

TEST(CutSceneHandler, LinesStillPendingAfterClosingAreWrittenIntoTheHiddenPanel) {
    CutScene s;
    s.handler->BeginCutscene();
    s.handler->AddDialogueAfterSeconds("later", 3);
    // Closing isn't the same as beginning another cutscene: the pending line keeps its time and is
    // written although nobody can see it.
    s.handler->CloseCutScene();
    s.RunUntil(3.1);
    EXPECT_FALSE(s.PanelShown());
    EXPECT_EQ(s.Line(), "later");
}

TEST(CutSceneHandler, CloseWithoutButtonHappensEvenAfterANewSceneBegan) {
    CutScene s;
    s.handler->BeginCutscene();
    // Due at 11 on the scene's clock. The cutscene begun at 5 doesn't cancel it, so it is the
    // second panel that closes.
    s.handler->EndCutsceneWithoutShowingButtonAfterDelay(11);
    s.RunUntil(5);
    s.handler->BeginCutscene();
    s.RunUntil(10.9);
    EXPECT_TRUE(s.PanelShown());
    s.RunUntil(11.1);
    EXPECT_FALSE(s.PanelShown());
    EXPECT_EQ(s.recorder.Count("CutSceneEnds"), 1);
}

// A listener that counts its calls. It is never added to a scene; the tests keep it on the stack
// and hand its address to the bus.
class Answer : public Engine::Component {
public:
    int heard = 0;
    void Heard() { ++heard; }
};

TEST(CutSceneHandler, DelayedEventsAreLoggedAndRaisedOptionally) {
    CutScene s;
    Answer answer;
    s.t.Bus().Listen("RescueArrives", &answer, &Answer::Heard);
    s.handler->SendEventAfterSeconds("RescueArrives", 2);
    s.handler->SendEventAfterSeconds("NobodyListens", 2);
    s.handler->BeginCutscene();  // not tied to a scene
    s.RunUntil(1.9);
    EXPECT_EQ(answer.heard, 0);
    s.RunUntil(2.1);
    EXPECT_EQ(answer.heard, 1);
    EXPECT_TRUE(s.t.Errors().empty()) << "an unanswered delayed event is silent";
    int logged = 0;
    for (const auto& line : s.t.Logged()) {
        // Each matching line adds 1, so the total of 2 includes the event that nobody listened
        // for.
        logged += line.message == "DELAYED EVENT: RescueArrives" ||
                  line.message == "DELAYED EVENT: NobodyListens";
    }
    EXPECT_EQ(logged, 2);
    // The listener is declared after the scene and so is destroyed before it. Without this call
    // the bus would be left holding the address of a dead object.
    s.t.Bus().StopListening("RescueArrives", &answer, &Answer::Heard);
}

TEST(CutSceneHandler, SkippingRunsEveryStepLeftInOrderButPlaysNoSoundAndCloses) {
    CutScene s;
    Answer answer;
    s.t.Bus().Listen("Recovered", &answer, &Answer::Heard);
    s.handler->BeginCutscene();
    EXPECT_TRUE(s.t.Object("CutScene/Panel/Skip")->ActiveSelf()) << "offered from the start";
    s.handler->AddDialogueAfterSeconds("first", 1);
    s.handler->AddDialogueAfterSeconds("last", 9);
    // Added after the line due at 9, on purpose. Running the steps in the order they were added
    // would leave this one showing; running them by time leaves "last".
    s.handler->AddDialogueAfterSeconds("middle", 4);
    s.handler->PlayPrimaryClipAfterSeconds({"sound/door.wav"}, 5);
    s.handler->EndCutsceneAfterDelay("站起来", 8);
    s.handler->SendEventAfterSeconds("Recovered", 8);
    // Only the line due at 1 has run by now. Still waiting are the line at 4, the sound at 5, the
    // button and the event at 8 and the line at 9.
    s.RunUntil(2);
    s.handler->SkipCutScene();
    EXPECT_EQ(s.Line(), "last") << "the lines in the order of their times";
    EXPECT_EQ(answer.heard, 1) << "the delayed event is raised at once";
    EXPECT_EQ(s.primary->clip.path, "") << "a skipped scene is silent";
    EXPECT_FALSE(s.PanelShown());
    EXPECT_FALSE(s.t.Object("CutScene/Panel/Skip")->ActiveSelf());
    EXPECT_EQ(s.recorder.Names(), (std::vector<std::string>{"CutSceneBegins", "CutSceneEnds"}));
    // Past every original time, so a step that was run by the skip but left in the queue would run
    // again and show here.
    s.RunUntil(12);
    EXPECT_EQ(answer.heard, 1) << "nothing happens twice";
    EXPECT_FALSE(s.ButtonShown());
    EXPECT_EQ(s.recorder.Names().size(), 2u);
    s.t.Bus().StopListening("Recovered", &answer, &Answer::Heard);
}

TEST(CutSceneHandler, TheSkipControlGoesWhenTheContinueButtonComes) {
    CutScene s;
    s.handler->BeginCutscene();
    s.handler->EndCutsceneAfterDelay("评估情况", 1);
    s.RunUntil(1.5);
    EXPECT_TRUE(s.ButtonShown());
    EXPECT_FALSE(s.t.Object("CutScene/Panel/Skip")->ActiveSelf());
}

TEST(CutSceneHandler, IntroPictureIsHiddenTwoSecondsLater) {
    CutScene s;
    s.handler->ShowIntroBackImmediately();
    // Takes no delay: the two seconds are the handler's own. No cutscene has begun, so the picture
    // is hidden without one.
    s.handler->HideIntroBackAfterDelay();
    s.RunUntil(1.9);
    EXPECT_TRUE(s.t.Object("IntroBack")->ActiveSelf());
    s.RunUntil(2.1);
    EXPECT_FALSE(s.t.Object("IntroBack")->ActiveSelf());
}

TEST(CutSceneHandler, FailsNamingItsObjectWithoutPanelOrLine) {
    TestScene t;
    t.Add<CutSceneHandler>("Overlays/CutScene");
    t.Start();
    // Both missing parts must be named in a single error, and the count is asserted first because
    // the checks below index into the list.
    auto errors = t.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Overlays/CutScene"), std::string::npos);
    EXPECT_NE(errors[0].find("cutsceneGO"), std::string::npos);
    EXPECT_NE(errors[0].find("dialogue"), std::string::npos);
}

}  // namespace
