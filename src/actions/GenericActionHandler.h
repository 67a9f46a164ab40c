#pragma once
// The action screen every timed action ends on. An action changes its counters first and then
// hands this screen a title, a result and the minutes it took: the screen tells the clock about
// the minutes, runs its fill bar and then reveals the result. It also shows the two lighter
// messages that spend no time, the fail overlay and the notification box.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/Routines.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
class SceneObject;
class AudioSource;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;
class GenericActionProgressbar;

class GenericActionHandler : public Engine::Component {
public:
    static constexpr double AUTO_CLOSE_SECONDS = 2.4;

    Engine::Image* backgroundImage = nullptr;
    MultipleRemaining* energy = nullptr;
    Engine::SceneObject* showExhaustedModifier = nullptr;
    GenericActionProgressbar* progressbar = nullptr;
    Engine::AudioSource* primarySource = nullptr;
    Engine::AudioSource* secondarySource = nullptr;
    Engine::SceneObject* actionsContainer = nullptr;
    Engine::SceneObject* genericNotificationContainer = nullptr;
    Engine::Text* notificationText = nullptr;
    Engine::SceneObject* failNotificationContainer = nullptr;
    Engine::Text* failedNotificationText = nullptr;
    Engine::SceneObject* genericActionContainer = nullptr;
    Engine::Text* actionTitle = nullptr;
    Engine::Text* actionTime = nullptr;
    Engine::Text* actionResultText = nullptr;
    Engine::SceneObject* ActionResultContainer = nullptr;
    Engine::SceneObject* progressbarContainer = nullptr;
    Engine::SoundRef cookingClip;
    Engine::SoundRef foodPoisoningClip;

    static void Reflect(Engine::TypeInfo<GenericActionHandler>& type);

    void showProgressBarContainer(const std::string& title, const std::string& resulttext,
                                  int minutes, const Engine::SoundRef& audioclip,
                                  bool showHoursText);
    void ShowActionUI(const std::string& title, const std::string& resulttext, int minutes,
                      const Engine::SoundRef& audioclip = {});
    void ShowForageOrShelterBuildingUI(const std::string& title, const std::string& resulttext,
                                       int minutes, const Engine::SoundRef& audioclip = {});
    void ShowActionUIbutHideTime(const std::string& title, const std::string& resulttext,
                                 int minutes);
    void ShowActionUIandAutoClose(const std::string& title, int minutes);
    void ShowFailScreen(const std::string& failtext, const Engine::SoundRef& audioclip = {});
    void ShowNotification(const std::string& message);
    void PlayClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds);
    void PlaySecondaryClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds);

    // Bound to the controls of the screens.
    void HideGenericAction();
    void HideClickMask();
    void HideActions();
    void SlowMotion();

    // The screen is waiting for its bar (true) or shows its result or nothing (false).
    bool IsRunning() const;

protected:
    void Awake() override;

private:
    void OnProgressBarCompleted();
    void OnCookSomething();
    void OnAteSpoiledFood();
    void OnDrinkingSpoiledWater();

    void ShowResultPanel();
    void ShowExhaustedNoteIfTired();
    void CancelPendingClose();
    void Play(Engine::AudioSource* source, const Engine::SoundRef& clip);

    Engine::EventId doingGenericActionId;
    Engine::EventId unlockNauseousId;
    Engine::Routines::Handle pendingClose = 0;
};

}  // namespace TarnwickGame
