#include "presentation/CutSceneHandler.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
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
        .Field("cutsceneCounter", &H::cutsceneCounter)
        .Method("BeginCutscene", &H::BeginCutscene)
        .Method("CloseCutScene", &H::CloseCutScene)
        .Method("ShowIntroBackImmediately", &H::ShowIntroBackImmediately)
        .Method("HideIntroBackImmediately", &H::HideIntroBackImmediately)
        .Method("HideIntroBackAfterDelay", &H::HideIntroBackAfterDelay)
        .Raises("CutSceneBegins", Engine::RaiseMode::ListenerOptional)
        .Raises("CutSceneEnds", Engine::RaiseMode::ListenerOptional);
}

void CutSceneHandler::Awake() {
    sceneGroup = Routine().NewGroup();
    std::string missing;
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

void CutSceneHandler::BeginCutscene() {
    ++cutsceneCounter;
    Routine().CancelGroup(sceneGroup);
    sceneGroup = Routine().NewGroup();
    Bus().Raise("CutSceneBegins", Engine::RaiseMode::ListenerOptional);
    if (dialogue) {
        dialogue->SetText("");
    }
    SetButtonShown(false);
    if (cutsceneGO) {
        cutsceneGO->SetActive(true);
    }
}

void CutSceneHandler::CloseCutScene() {
    Bus().Raise("CutSceneEnds", Engine::RaiseMode::ListenerOptional);
    SetButtonShown(false);
    if (cutsceneGO) {
        cutsceneGO->SetActive(false);
    }
}

void CutSceneHandler::AddDialogueAfterSeconds(const std::string& message, float delay) {
    DelayedDialogue(message, delay);
}

void CutSceneHandler::AddButtonAfterSeconds(const std::string& message, float delay) {
    DelayedDialogue(message, delay);
}

void CutSceneHandler::EndCutsceneAfterDelay(const std::string& buttontext, float delay) {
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
    After(
        delay,
        [this, message] {
            if (dialogue) {
                dialogue->SetText(message);
            }
        },
        sceneGroup);
}

void CutSceneHandler::DelayedPlayPrimaryAudio(const Engine::SoundRef& clip, float waitseconds) {
    After(
        waitseconds, [this, clip] { PlayOn(primarySource, clip); }, sceneGroup);
}

void CutSceneHandler::DelayedPlaySecondaryAudio(const Engine::SoundRef& clip, float waitseconds) {
    After(
        waitseconds, [this, clip] { PlayOn(secondarySource, clip); }, sceneGroup);
}

void CutSceneHandler::DelayedShowCompleteButton(float delay) {
    After(delay, [this] { SetButtonShown(true); });
}

void CutSceneHandler::DelayedCloseCutScene(float delay) {
    After(delay, [this] { CloseCutScene(); });
}

void CutSceneHandler::DelayedEventBroadcast(const std::string& eventname, float delay) {
    After(delay, [this, eventname] {
        Logger().Info("DELAYED EVENT: " + eventname, &Object());
        Bus().Raise(eventname, Engine::RaiseMode::ListenerOptional);
    });
}

void CutSceneHandler::DelayedHideIntroBack(float delay) {
    After(delay, [this] { HideIntroBackImmediately(); });
}

const std::string& CutSceneHandler::CurrentLine() const {
    static const std::string none;
    return dialogue ? dialogue->GetText() : none;
}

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
}

void CutSceneHandler::PlayOn(Engine::AudioSource* source, const Engine::SoundRef& clip) {
    if (!source || !clip.IsSet()) {
        return;
    }
    source->clip = clip;
    source->Play();
}

}  // namespace TarnwickGame
