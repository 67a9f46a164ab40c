/*
 * Runs the action screen, from title and progress bar to result, along with separate notification
 * and failure panels. The calls that take minutes all meet in showProgressBarContainer, which
 * fills the labels, shows either the bar or the result, and raises DoingGenericAction with the
 * minutes. For a timed action the result appears when GenericProgressBarCompleted arrives, and
 * HideClickMask brings the action list back. A delayed close is remembered in pendingClose, where
 * 0 means none, so that a new action can cancel it.
 */
#include "actions/GenericActionHandler.h"

#include "actions/ActionTimeText.h"
#include "actions/GenericActionProgressbar.h"
#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

using WidgetSupport::SetLabel;
using WidgetSupport::SetShown;

void GenericActionHandler::Reflect(Engine::TypeInfo<GenericActionHandler>& type) {
    using H = GenericActionHandler;
    type.Field("backgroundImage", &H::backgroundImage)
        .Field("energy", &H::energy)
        .Field("showExhaustedModifier", &H::showExhaustedModifier)
        .Field("progressbar", &H::progressbar)
        .Field("primarySource", &H::primarySource)
        .Field("secondarySource", &H::secondarySource)
        .Field("actionsContainer", &H::actionsContainer)
        .Field("genericNotificationContainer", &H::genericNotificationContainer)
        .Field("notificationText", &H::notificationText)
        .Field("failNotificationContainer", &H::failNotificationContainer)
        .Field("failedNotificationText", &H::failedNotificationText)
        .Field("genericActionContainer", &H::genericActionContainer)
        .Field("actionTitle", &H::actionTitle)
        .Field("actionTime", &H::actionTime)
        .Field("actionResultText", &H::actionResultText)
        .Field("ActionResultContainer", &H::ActionResultContainer)
        .Field("progressbarContainer", &H::progressbarContainer)
        .Field("cookingClip", &H::cookingClip)
        .Field("foodPoisoningClip", &H::foodPoisoningClip)
        .Method("HideGenericAction", &H::HideGenericAction)
        .Method("HideClickMask", &H::HideClickMask)
        .Method("HideActions", &H::HideActions)
        .Method("SlowMotion", &H::SlowMotion)
        .Method("ShowNotification", &H::ShowNotification)
        .Raises("DoingGenericAction")
        .Raises("UnlockAchievementNauseous");
    // The first event ends a timed action by showing its result. The other three each start an
    // action of their own through ShowActionUI.
    type.Listens("GenericProgressBarCompleted", &GenericActionHandler::OnProgressBarCompleted);
    type.Listens("CookSomething", &GenericActionHandler::OnCookSomething);
    type.Listens("AteSpoiledFood", &GenericActionHandler::OnAteSpoiledFood);
    type.Listens("DrinkingSpoiledWater", &GenericActionHandler::OnDrinkingSpoiledWater);
}

void GenericActionHandler::Awake() {
    // Both ids are looked up once here and used for every later Raise, so no event may be raised
    // before Awake has run.
    doingGenericActionId = Bus().Intern("DoingGenericAction");
    unlockNauseousId = Bus().Intern("UnlockAchievementNauseous");
    struct Required {
        const void* value;
        const char* name;
    };
    // A missing entry is only reported and the component carries on, which is why later code still
    // checks pointers such as energy and progressbar. The sound sources, the clips and
    // showExhaustedModifier are not listed, so leaving them out goes unreported.
    const Required required[] = {
        {energy, "energy"},
        {progressbar, "progressbar"},
        {actionsContainer, "actionsContainer"},
        {genericNotificationContainer, "genericNotificationContainer"},
        {notificationText, "notificationText"},
        {failNotificationContainer, "failNotificationContainer"},
        {failedNotificationText, "failedNotificationText"},
        {genericActionContainer, "genericActionContainer"},
        {actionTitle, "actionTitle"},
        {actionTime, "actionTime"},
        {actionResultText, "actionResultText"},
        {ActionResultContainer, "ActionResultContainer"},
        {progressbarContainer, "progressbarContainer"},
    };
    for (const auto& r : required) {
        if (!r.value) {
            LogMissing(r.name);
        }
    }
}

// Shared path of all timed and instant actions. With 15 minutes the bar is shown and resulttext
// waits behind it; with 0 the result is shown at once. showHoursText decides only whether the time
// line is visible, not how much time is announced.
void GenericActionHandler::showProgressBarContainer(const std::string& title,
                                                    const std::string& resulttext, int minutes,
                                                    const Engine::SoundRef& audioclip,
                                                    bool showHoursText) {
    // A close still pending from the previous action would otherwise shut this one's screen
    // before the player has read its result.
    CancelPendingClose();
    Play(primarySource, audioclip);
    // Hidden first because the next call can only show the note; otherwise one left from an
    // earlier action would stay after energy has recovered.
    SetShown(showExhaustedModifier, false);
    ShowExhaustedNoteIfTired();
    SetShown(genericActionContainer, true);
    if (actionTitle) {
        // ShowResultPanel switches the title's object off at the end of each action, so it has to
        // be switched on again here.
        actionTitle->Object().SetActive(true);
    }
    SetLabel(actionTitle, title);
    SetLabel(actionTime, ActionTimeText::FromMinutes(minutes));
    SetLabel(actionResultText, resulttext);
    // Blanking the label, rather than skipping it, also clears the time left by the previous
    // action.
    if (!showHoursText) {
        SetLabel(actionTime, "");
    }
    if (minutes != 0) {
        SetShown(ActionResultContainer, false);
        SetShown(progressbarContainer, true);
    } else {
        // This also hides the title and the tired note set above, so an instant action shows only
        // its result.
        ShowResultPanel();
    }
    // Raised last, when the panels and labels are already in place for anything that reacts to it.
    // It is raised for 0 minutes as well.
    Bus().Raise(doingGenericActionId, minutes);
}

void GenericActionHandler::ShowActionUI(const std::string& title, const std::string& resulttext,
                                        int minutes, const Engine::SoundRef& audioclip) {
    showProgressBarContainer(title, resulttext, minutes, audioclip, true);
}

void GenericActionHandler::ShowForageOrShelterBuildingUI(const std::string& title,
                                                         const std::string& resulttext, int minutes,
                                                         const Engine::SoundRef& audioclip) {
    showProgressBarContainer(title, resulttext, minutes, audioclip, true);
}

void GenericActionHandler::ShowActionUIbutHideTime(const std::string& title,
                                                   const std::string& resulttext, int minutes) {
    // The empty sound makes Play return early, so this action starts no clip.
    showProgressBarContainer(title, resulttext, minutes, {}, false);
}

void GenericActionHandler::ShowActionUIandAutoClose(const std::string& title, int minutes) {
    showProgressBarContainer(title, "", minutes, {}, false);
    // Set only after showProgressBarContainer, which cancels any pending close and would cancel
    // this one too. The delay counts from now and does not wait for the progress bar.
    pendingClose = After(AUTO_CLOSE_SECONDS, [this] {
        // Cleared first because this call is already running and its id must not be cancelled
        // later. The result panel is hidden separately, since HideClickMask does not touch it.
        pendingClose = 0;
        SetShown(ActionResultContainer, false);
        HideClickMask();
    });
}

// Takes no game time: DoingGenericAction is not raised and the action panel is left as it is.
// HideClickMask takes the failure panel down again.
void GenericActionHandler::ShowFailScreen(const std::string& failtext,
                                          const Engine::SoundRef& audioclip) {
    Play(primarySource, audioclip);
    SetLabel(failedNotificationText, failtext);
    SetShown(failNotificationContainer, true);
}

void GenericActionHandler::ShowNotification(const std::string& message) {
    SetShown(genericNotificationContainer, true);
    SetLabel(notificationText, message);
}

void GenericActionHandler::PlayClipAfterSeconds(const Engine::SoundRef& clip, float waitseconds) {
    // The clip is captured by value, because the caller's reference may be gone when the wait
    // ends. The id is not kept, so closing the screen does not stop the sound from starting.
    After(waitseconds, [this, clip] { Play(primarySource, clip); });
}

void GenericActionHandler::PlaySecondaryClipAfterSeconds(const Engine::SoundRef& clip,
                                                         float waitseconds) {
    After(waitseconds, [this, clip] { Play(secondarySource, clip); });
}

void GenericActionHandler::HideGenericAction() {
    CancelPendingClose();
    // Replaces any close still waiting, so only one remains. The panels stay up for the rest of
    // this frame and go on the next.
    pendingClose = NextFrame([this] {
        pendingClose = 0;
        HideClickMask();
    });
}

// Returns to the action list from whichever panel is open. The progress bar's own container keeps
// its state, which IsRunning has to allow for.
void GenericActionHandler::HideClickMask() {
    SetShown(actionsContainer, true);
    SetShown(genericActionContainer, false);
    SetShown(failNotificationContainer, false);
    SetShown(genericNotificationContainer, false);
}

void GenericActionHandler::HideActions() {
    SetShown(actionsContainer, false);
}

void GenericActionHandler::SlowMotion() {
    if (progressbar) {
        progressbar->SetSpeedSlow();
    }
}

// Both tests are needed. After a close in mid-action the bar's container is still marked active,
// and only the hidden outer container shows that nothing is running; once a result is up, the
// outer one is visible but the bar is not.
bool GenericActionHandler::IsRunning() const {
    return genericActionContainer && genericActionContainer->ActiveInHierarchy() &&
           progressbarContainer && progressbarContainer->ActiveSelf();
}

void GenericActionHandler::OnProgressBarCompleted() {
    ShowResultPanel();
}

void GenericActionHandler::OnCookSomething() {
    // With 15 minutes the time line reads "15 分钟" and the bar runs before the result text is seen.
    ShowActionUI("烹饪...", "现在应该没事了", 15, cookingClip);
}

void GenericActionHandler::OnAteSpoiledFood() {
    // Only spoiled food raises this achievement event; spoiled water below starts a similar
    // 30-minute action without it.
    Bus().Raise(unlockNauseousId);
    ShowActionUI("食物中毒, 感觉虚弱...", "我的情况变得更糟了...", 30, foodPoisoningClip);
}

void GenericActionHandler::OnDrinkingSpoiledWater() {
    ShowActionUI("极度胃痛", "喝不安全的水让我真的很恶心。。。我的情况很糟糕", 30,
                 foodPoisoningClip);
}

// Reached in two ways: at once for an action of 0 minutes, or from the progress bar's completion
// event.
void GenericActionHandler::ShowResultPanel() {
    if (actionTitle) {
        actionTitle->Object().SetActive(false);
    }
    SetShown(ActionResultContainer, true);
    SetShown(progressbarContainer, false);
    SetShown(showExhaustedModifier, false);
}

void GenericActionHandler::ShowExhaustedNoteIfTired() {
    if (energy && energy->IsLow()) {
        SetShown(showExhaustedModifier, true);
    }
}

void GenericActionHandler::CancelPendingClose() {
    if (pendingClose != 0) {
        Routine().Cancel(pendingClose);
        // Back to 0, so that the same id is not cancelled twice.
        pendingClose = 0;
    }
}

// Without a source or a set clip nothing changes, and a sound already playing is left alone.
// Otherwise the source's clip is replaced, so a sound meant to overlap another needs the secondary
// source.
void GenericActionHandler::Play(Engine::AudioSource* source, const Engine::SoundRef& clip) {
    if (!source || !clip.IsSet()) {
        return;
    }
    source->clip = clip;
    source->Play();
}

}  // namespace TarnwickGame
