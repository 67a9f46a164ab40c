#pragma once
// The cut-scene panel: one line of dialogue that changes over time, optional sounds, and at the end
// a continue button or an automatic close. Callers compose a scene from timed steps. The lines and
// sounds of a scene belong to it: when a later scene begins, the earlier one's pending lines and
// sounds are dropped, while its button, close and delayed events still happen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
class SceneObject;
class AudioSource;
}  // namespace Engine

namespace TarnwickGame {

class CutSceneHandler : public Engine::Component {
public:
    static constexpr double HIDE_INTRO_BACK_SECONDS = 2.0;

    Engine::SceneObject* cutsceneGO = nullptr;
    Engine::SceneObject* endDialogueButtonGO = nullptr;
    Engine::Text* continueButtonText = nullptr;
    Engine::Text* dialogue = nullptr;
    Engine::SceneObject* introBackground = nullptr;
    Engine::AudioSource* primarySource = nullptr;
    Engine::AudioSource* secondarySource = nullptr;
    // The skip control, shown while a scene runs and its continue button is not up yet.
    Engine::SceneObject* skipButtonGO = nullptr;
    int cutsceneCounter = 0;

    static void Reflect(Engine::TypeInfo<CutSceneHandler>& type);

    void BeginCutscene();
    void CloseCutScene();
    void AddDialogueAfterSeconds(const std::string& message, float delay);
    void AddButtonAfterSeconds(const std::string& message, float delay);
    void EndCutsceneAfterDelay(const std::string& buttontext, float delay);
    void EndCutsceneWithoutShowingButtonAfterDelay(float delay);
    void PlayPrimaryClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds);
    void PlaySecondaryClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds);
    void SendEventAfterSeconds(const std::string& eventname, float delay);
    void ShowIntroBackImmediately();
    void HideIntroBackImmediately();
    void HideIntroBackAfterDelay();
    // For players who have seen the scene: every step still to come happens now, in its order
    // (lines, the button, closes, delayed events; sounds are left out), and the scene closes as
    // if its continue button had been pressed. The back key does the same.
    void SkipCutScene();
    void OnBackKey();

    // The timed steps behind the operations, for callers that start them directly.
    void DelayedDialogue(const std::string& message, float delay);
    void DelayedPlayPrimaryAudio(const Engine::SoundRef& clip, float waitseconds);
    void DelayedPlaySecondaryAudio(const Engine::SoundRef& clip, float waitseconds);
    void DelayedShowCompleteButton(float delay);
    void DelayedCloseCutScene(float delay);
    void DelayedEventBroadcast(const std::string& eventname, float delay);
    void DelayedHideIntroBack(float delay);

    const std::string& CurrentLine() const;
    bool IsShowingCutscene() const;
    bool IsContinueButtonShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A timed step of the scene begun last, kept so that a skip can run it at once.
    struct Step {
        double due = 0;
        std::shared_ptr<bool> done;
        std::function<void()> effect;
        bool sound = false;
    };
    void Schedule(float delay, std::function<void()> effect, bool sound, int group);
    void SetButtonShown(bool shown);
    void PlayOn(Engine::AudioSource* source, const Engine::SoundRef& clip);

    // The routine group of the scene begun last; its lines and sounds go when the next begins.
    int sceneGroup = 0;
    std::vector<Step> steps_;
    int backKeyHandler_ = 0;
};

}  // namespace TarnwickGame
