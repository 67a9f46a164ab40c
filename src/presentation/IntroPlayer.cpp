/*
 * Plays a game's opening by handing the cut-scene handler a list of texts and sounds, each with
 * its time in seconds. PlayIntro picks by scenario id: one id gets a scripted sequence, the others
 * a single text and a closing call. The scripted sequence and the two background methods can also
 * be reached by name through Reflect.
 */
#include "presentation/IntroPlayer.h"

#include "engine/Engine.h"
#include "presentation/CutSceneAudio.h"
#include "presentation/CutSceneHandler.h"
#include "world/Scenario.h"

namespace TarnwickGame {

namespace {
const char* const ASSESS_SITUATION = "评估情况";
}

void IntroPlayer::Reflect(Engine::TypeInfo<IntroPlayer>& type) {
    type.Field("cutSceneHandler", &IntroPlayer::cutSceneHandler)
        .Required()
        .Field("thundersound", &IntroPlayer::thundersound)
        .Field("carHitpedal", &IntroPlayer::carHitpedal)
        .Field("openDoor", &IntroPlayer::openDoor)
        .Field("carWipers", &IntroPlayer::carWipers)
        .Method("PlayPikeLakeIntro", &IntroPlayer::PlayPikeLakeIntro)
        .Method("ShowIntroBackImmediately", &IntroPlayer::ShowIntroBackImmediately)
        .Method("HideIntroBackImmediately", &IntroPlayer::HideIntroBackImmediately);
}

void IntroPlayer::PlayIntro(int scenarioId, const std::string& scenarioName,
                            const std::string& objective) {
    if (!cutSceneHandler) {
        throw Engine::Error(Object().Path() + " has no cutSceneHandler to play the opening on");
    }
    // Done before the branch so that both openings get it; PlayPikeLakeIntro called on its own
    // does not ask for it.
    cutSceneHandler->HideIntroBackAfterDelay();
    if (scenarioId == SCENARIO_ID_PIKELAKE) {
        PlayPikeLakeIntro();
        return;
    }
    cutSceneHandler->BeginCutscene();
    cutSceneHandler->AddDialogueAfterSeconds(scenarioName + "\n" + objective, 0);
    cutSceneHandler->EndCutsceneAfterDelay(ASSESS_SITUATION, 1);
}

void IntroPlayer::PlayIntro(const Scenario& scenario) {
    PlayIntro(scenario.GetScenarioId(), scenario.GetScenarioName(),
              scenario.GetScenarioObjectiveText());
}

// The times rise down the script from 3 to 20. The closing call at 15.5 comes before entries at 19
// and 20, so moving it changes which lines fall inside the cut scene.
void IntroPlayer::PlayPikeLakeIntro() {
    if (!cutSceneHandler) {
        throw Engine::Error(Object().Path() + " has no cutSceneHandler to play the opening on");
    }
    CutSceneHandler& h = *cutSceneHandler;
    h.BeginCutscene();
    // Unlike cutSceneHandler this field is not Required, so a scene may leave it null.
    if (carWipers) {
        carWipers->Play(15);
    }
    h.PlayPrimaryClipAfterSeconds(thundersound, 3);
    h.AddDialogueAfterSeconds("在这种天气开车去派克湖可能不是个好主意。", 4);
    h.AddDialogueAfterSeconds("", 8);
    h.AddDialogueAfterSeconds("这条路变得不可逾越。。。看看我能不能。。。", 11);
    h.PlayPrimaryClipAfterSeconds(carHitpedal, 12);
    h.AddDialogueAfterSeconds("好吧，这没有任何帮助。我的车完全卡住了。", 15);
    h.EndCutsceneAfterDelay(ASSESS_SITUATION, 15.5f);
    h.AddDialogueAfterSeconds("", 19);
    h.PlayPrimaryClipAfterSeconds(openDoor, 20);
    h.AddDialogueAfterSeconds("我需要想办法摆脱这场混乱。 ", 20);
}

// A missing handler is ignored here, whereas the two methods that play an opening throw.
void IntroPlayer::ShowIntroBackImmediately() {
    if (cutSceneHandler) {
        cutSceneHandler->ShowIntroBackImmediately();
    }
}

void IntroPlayer::HideIntroBackImmediately() {
    if (cutSceneHandler) {
        cutSceneHandler->HideIntroBackImmediately();
    }
}

}  // namespace TarnwickGame
