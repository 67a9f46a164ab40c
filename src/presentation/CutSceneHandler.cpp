/*
 * Runs a cut scene as a set of delayed steps. BeginCutscene opens the panel, then the caller adds
 * lines, sounds, events and an ending, each with a delay counted from its own call. Schedule hands
 * such a step to After and also keeps it in steps_, so that SkipCutScene can run it early; a
 * shared done flag lets whichever comes first run the effect and turns the other into a no-op.
 * Lines and sounds go into sceneGroup, which the next BeginCutscene cancels, while the button, the
 * close and the events use group 0 and outlive it.
 */
#include "presentation/CutSceneHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Platform.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void CutSceneHandler::Reflect(Engine::TypeInfo<CutSceneHandler>& type) {
    using H = CutSceneHandler;
    type.Field("cutsceneGO", &H::cutsceneGO)
        .Field("endDialogueButtonGO", &H::endDialogueButtonGO)
        .Field("continueButtonText", &H::continueButtonText)
        .Field("dialogue", &H::dialogue)
        .Field("introBackground", &H::introBackground)
        .Field("primarySource", &H::primarySource)
        .Field("secondarySource", &H::secondarySource)
        .Field("skipButtonGO", &H::skipButtonGO)
        .Field("cutsceneCounter", &H::cutsceneCounter)
        .Method("BeginCutscene", &H::BeginCutscene)
        .Method("CloseCutScene", &H::CloseCutScene)
        .Method("ShowIntroBackImmediately", &H::ShowIntroBackImmediately)
        .Method("HideIntroBackImmediately", &H::HideIntroBackImmediately)
        .Method("HideIntroBackAfterDelay", &H::HideIntroBackAfterDelay)
        .Method("SkipCutScene", &H::SkipCutScene)
        .Raises("CutSceneBegins", Engine::RaiseMode::ListenerOptional)
        .Raises("CutSceneEnds", Engine::RaiseMode::ListenerOptional);
}

void CutSceneHandler::Awake() {
    sceneGroup = Routine().NewGroup();
    std::string missing;
    // Both references are checked before throwing, so one error names them together, as in "is
    // missing cutsceneGO and dialogue".
    if (!cutsceneGO) {
        missing = "cutsceneGO";
    }
    if (!dialogue) {
        missing += missing.empty() ? "dialogue" : " and dialogue";
    }
    if (!missing.empty()) {
        throw Engine::Error(Object().Path() + " is missing " + missing);
    }
    SetButtonShown(false);
}

void CutSceneHandler::OnEnable() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        backKeyHandler_ = platform->AddBackKeyHandler([this] { OnBackKey(); });
    }
}

void CutSceneHandler::OnDisable() {
    // Zero means that no handler is registered. The id is reset below, so a second disable has
    // nothing to remove.
    if (backKeyHandler_ != 0) {
        if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
            platform->RemoveBackKeyHandler(backKeyHandler_);
        }
        backKeyHandler_ = 0;
    }
}

void CutSceneHandler::OnBackKey() {
    // Tested before TakeBackKey, so a press is not claimed from the platform while no scene is
    // showing.
    if (!IsShowingCutscene()) {
        return;
    }
    Engine::Platform* platform = Ctx().Service<Engine::Platform>();
    if (!platform || platform->TakeBackKey()) {
        SkipCutScene();
    }
}

void CutSceneHandler::SkipCutScene() {
    if (!IsShowingCutscene()) {
        return;
    }
    // Taken out first: a step may begin the next scene, whose steps are its own.
    std::vector<Step> steps = std::move(steps_);
    // A moved-from vector has no guaranteed contents, hence the explicit clear. Steps that an
    // effect schedules during the loop land in this list and are not run by the current skip.
    steps_.clear();
    // Steps are stored in the order they were added, which need not be the order they fall due:
    // lines added for 5 and then 2 seconds must run as 2, 5 so that the later line is the one left
    // standing. The stable sort keeps call order for equal times.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.due < b.due; });
    for (Step& step : steps) {
        if (*step.done) {
            continue;
        }
        *step.done = true;
        // A sound is marked done without being played, so its timer, which is still pending, finds
        // the flag set and stays silent.
        if (!step.sound) {
            step.effect();
        }
    }
    // One of the steps just run may have been the scene's own close; closing again would raise
    // CutSceneEnds twice.
    if (IsShowingCutscene()) {
        CloseCutScene();
    }
}

void CutSceneHandler::Schedule(float delay, std::function<void()> effect, bool sound, int group) {
    auto done = std::make_shared<bool>(false);
    // Steps that have already run are dropped on each new call, so the list does not pile up over
    // a long scene.
    std::erase_if(steps_, [](const Step& step) { return *step.done; });
    // The due time only orders the steps in a skip; the timer below works from the delay. At 100
    // seconds since startup a delay of 2.5 is stored as 102.5. The effect is copied here because
    // the callback below takes the original by move.
    steps_.push_back(Step{Clock().realtimeSinceStartup + delay, done, effect, sound});
    After(
        delay,
        [done, effect = std::move(effect)] {
            if (!*done) {
                *done = true;
                effect();
            }
        },
        group);
}

void CutSceneHandler::BeginCutscene() {
    ++cutsceneCounter;
    // The old group has to be cancelled before its id is overwritten; the other way round, its
    // pending lines would still be written into the new scene.
    Routine().CancelGroup(sceneGroup);
    sceneGroup = Routine().NewGroup();
    // The earlier scene's button, close and events still come on their own time; only this
    // scene's steps are skipped with it.
    steps_.clear();
    Bus().Raise("CutSceneBegins", Engine::RaiseMode::ListenerOptional);
    if (dialogue) {
        dialogue->SetText("");
    }
    SetButtonShown(false);
    if (cutsceneGO) {
        cutsceneGO->SetActive(true);
    }
    // Switched on last, because SetButtonShown(false) above hides the skip control when the panel
    // was still off at that point.
    if (skipButtonGO) {
        skipButtonGO->SetActive(true);
    }
}

void CutSceneHandler::CloseCutScene() {
    Bus().Raise("CutSceneEnds", Engine::RaiseMode::ListenerOptional);
    SetButtonShown(false);
    // Needed besides SetButtonShown(false), which leaves the skip control alone as long as the
    // panel is showing, and here the panel goes off only afterwards.
    if (skipButtonGO) {
        skipButtonGO->SetActive(false);
    }
    if (cutsceneGO) {
        cutsceneGO->SetActive(false);
    }
}

void CutSceneHandler::AddDialogueAfterSeconds(const std::string& message, float delay) {
    DelayedDialogue(message, delay);
}

// The same step as AddDialogueAfterSeconds: the message goes to the dialogue line. The continue
// button itself is brought up by EndCutsceneAfterDelay.
void CutSceneHandler::AddButtonAfterSeconds(const std::string& message, float delay) {
    DelayedDialogue(message, delay);
}

void CutSceneHandler::EndCutsceneAfterDelay(const std::string& buttontext, float delay) {
    // The label changes at once, not after the delay; only the showing of the button waits.
    if (continueButtonText) {
        continueButtonText->SetText(buttontext);
    }
    DelayedShowCompleteButton(delay);
}

void CutSceneHandler::EndCutsceneWithoutShowingButtonAfterDelay(float delay) {
    SetButtonShown(false);
    DelayedCloseCutScene(delay);
}

void CutSceneHandler::PlayPrimaryClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds) {
    DelayedPlayPrimaryAudio(clip, waitseconds);
}

void CutSceneHandler::PlaySecondaryClipAfterSeconds(const Engine::SoundRef& clip,
                                                    float waitseconds) {
    DelayedPlaySecondaryAudio(clip, waitseconds);
}

void CutSceneHandler::SendEventAfterSeconds(const std::string& eventname, float delay) {
    DelayedEventBroadcast(eventname, delay);
}

void CutSceneHandler::ShowIntroBackImmediately() {
    Logger().Info("showing intro back...", &Object());
    if (introBackground) {
        introBackground->SetActive(true);
    }
}

void CutSceneHandler::HideIntroBackImmediately() {
    Logger().Info("hiding intro back...", &Object());
    if (introBackground) {
        introBackground->SetActive(false);
    }
}

void CutSceneHandler::HideIntroBackAfterDelay() {
    DelayedHideIntroBack(static_cast<float>(HIDE_INTRO_BACK_SECONDS));
}

void CutSceneHandler::DelayedDialogue(const std::string& message, float delay) {
    Schedule(
        delay,
        [this, message] {
            if (dialogue) {
                dialogue->SetText(message);
            }
        },
        false, sceneGroup);
}

void CutSceneHandler::DelayedPlayPrimaryAudio(const Engine::SoundRef& clip, float waitseconds) {
    Schedule(
        waitseconds, [this, clip] { PlayOn(primarySource, clip); }, true, sceneGroup);
}

void CutSceneHandler::DelayedPlaySecondaryAudio(const Engine::SoundRef& clip, float waitseconds) {
    Schedule(
        waitseconds, [this, clip] { PlayOn(secondarySource, clip); }, true, sceneGroup);
}

void CutSceneHandler::DelayedShowCompleteButton(float delay) {
    Schedule(
        delay, [this] { SetButtonShown(true); }, false, 0);
}

void CutSceneHandler::DelayedCloseCutScene(float delay) {
    Schedule(
        delay, [this] { CloseCutScene(); }, false, 0);
}

void CutSceneHandler::DelayedEventBroadcast(const std::string& eventname, float delay) {
    Schedule(
        delay,
        [this, eventname] {
            Logger().Info("DELAYED EVENT: " + eventname, &Object());
            Bus().Raise(eventname, Engine::RaiseMode::ListenerOptional);
        },
        false, 0);
}

// Uses After directly instead of Schedule, so a skip neither brings the hiding forward nor drops
// it, and a new scene does not clear it from steps_ either.
void CutSceneHandler::DelayedHideIntroBack(float delay) {
    After(delay, [this] { HideIntroBackImmediately(); });
}

const std::string& CutSceneHandler::CurrentLine() const {
    // Returned by reference, so the fallback for a missing label must outlive the call.
    static const std::string none;
    return dialogue ? dialogue->GetText() : none;
}

// This one test decides whether a skip or the back key does anything, and whether hiding the
// continue button also hides the skip control.
bool CutSceneHandler::IsShowingCutscene() const {
    return cutsceneGO && cutsceneGO->ActiveInHierarchy();
}

bool CutSceneHandler::IsContinueButtonShown() const {
    return endDialogueButtonGO && endDialogueButtonGO->ActiveSelf();
}

void CutSceneHandler::SetButtonShown(bool shown) {
    if (endDialogueButtonGO) {
        endDialogueButtonGO->SetActive(shown);
    }
    // Once the button is up (or the scene is over) there is nothing left to skip to.
    if (skipButtonGO && (shown || !IsShowingCutscene())) {
        skipButtonGO->SetActive(false);
    }
}

void CutSceneHandler::PlayOn(Engine::AudioSource* source, const Engine::SoundRef& clip) {
    // With an unset clip the source is left as it is, keeping its current clip.
    if (!source || !clip.IsSet()) {
        return;
    }
    source->clip = clip;
    source->Play();
}

}  // namespace TarnwickGame
