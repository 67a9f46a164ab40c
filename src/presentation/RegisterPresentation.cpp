// The component types of this subsystem that scene files may name.
#include "presentation/RegisterPresentation.h"
#include "presentation/AskFirst.h"
#include "presentation/BackButtonHandler.h"
#include "presentation/BirdSoundWhenDayBegins.h"
#include "presentation/CheckIfPlayingSurvivorDifficulty.h"
#include "presentation/ClearTextWhenEnabled.h"
#include "presentation/CutSceneAudio.h"
#include "presentation/CutSceneHandler.h"
#include "presentation/DisclaimerHandler.h"
#include "presentation/DisplayDaylightRemainingHours.h"
#include "presentation/DisplayMultipleRemaining.h"
#include "presentation/DisplayMultipleRemainingPercentage.h"
#include "presentation/DisplayRemainingHours.h"
#include "presentation/DisplayRemainingMax.h"
#include "presentation/DisplayWeaponName.h"
#include "presentation/FadeInAsRemainingFalls.h"
#include "presentation/IntroPlayer.h"
#include "presentation/OwlSoundWhenNightBegins.h"
#include "presentation/PlaySoundOnEvent.h"
#include "presentation/QuitHandler.h"
#include "presentation/RainAnimation.h"
#include "presentation/RainAudioPlayer.h"
#include "presentation/Rotate.h"
#include "presentation/ShowActionIfHasBuiltRaincatcher.h"
#include "presentation/ShowActionIfNotBuilt.h"
#include "presentation/ShowAfterEvent.h"
#include "presentation/ShowCampfireHours.h"
#include "presentation/ShowCompletedShelterComponent.h"
#include "presentation/ShowComponentBlueprint.h"
#include "presentation/ShowContainer.h"
#include "presentation/ShowContainerDependingOnTinderMaterials.h"
#include "presentation/ShowContainerIfNotBuilt.h"
#include "presentation/ShowCurrentPlayerImageAsText.h"
#include "presentation/ShowCurrentSaveSlotAsText.h"
#include "presentation/ShowDifficultyText.h"
#include "presentation/ShowExtraInfo.h"
#include "presentation/ShowFPS.h"
#include "presentation/ShowFishingActions.h"
#include "presentation/ShowGenericInformation.h"
#include "presentation/ShowGetWoodAction.h"
#include "presentation/ShowHanddrillHotCoalsOrKnife.h"
#include "presentation/ShowIfCurrentSlot.h"
#include "presentation/ShowIfHasChildren.h"
#include "presentation/ShowIfHasRemainingOnEvent.h"
#include "presentation/ShowIfNight.h"
#include "presentation/ShowInventorySpaceBar.h"
#include "presentation/ShowMissingItemWarning.h"
#include "presentation/ShowMultipleRemaining.h"
#include "presentation/ShowNightWarning.h"
#include "presentation/ShowNoWaterSourceWarning.h"
#include "presentation/ShowNotBuiltComponent.h"
#include "presentation/ShowOnLoading.h"
#include "presentation/ShowOnlyWhenRemainingIsBigger.h"
#include "presentation/ShowOnlyWhenRemainingIsLower.h"
#include "presentation/ShowOrHideCurrentPlayerToggleImageButton.h"
#include "presentation/ShowPlayTime.h"
#include "presentation/ShowPlayerName.h"
#include "presentation/ShowPortrait.h"
#include "presentation/ShowProperHuntingAction.h"
#include "presentation/ShowRainParticles.h"
#include "presentation/ShowRandomLoadingScreenHint.h"
#include "presentation/ShowShelterBuildButton.h"
#include "presentation/ShowStartingGear.h"
#include "presentation/ShowStartingGearName.h"
#include "presentation/ShowTrapPlacing.h"
#include "presentation/ShowVibrateSettings.h"
#include "presentation/ShowWeapon.h"
#include "presentation/SmallNotificationHandler.h"
#include "presentation/SmoothScreenTransition.h"
#include "presentation/StartingGearShownName.h"
#include "presentation/ToggleFPSsettings.h"
#include "presentation/ToggleNumberHints.h"
#include "presentation/ToggleOnlinePlayerPortrait.h"
#include "presentation/ToggleRainParticles.h"
#include "presentation/ToggleSoundSettings.h"
#include "presentation/ToggleVibrateSettings.h"
#include "presentation/TranslateText.h"
#include "presentation/UpdateDial.h"
#include "presentation/UpdatePlaytime.h"
#include "presentation/VolumeAnimation.h"
#include "presentation/VolumeToValue.h"
#include "presentation/VolumeToZero.h"

namespace TarnwickGame {

// Pairs each component class with the string that stands for it in scene files. The string is a
// separate literal, so renaming a class does not change it, and changing it leaves scenes that use
// the old name without a match. In every call here the two are spelled alike; a mismatch would
// still compile. A new component needs its header included above as well as a call here.
void RegisterPresentation(Engine::TypeRegistry& registry) {
    registry.Register<AskFirst>("AskFirst");
    registry.Register<CutSceneHandler>("CutSceneHandler");
    registry.Register<CutSceneAudio>("CutSceneAudio");
    // Works on a CutSceneHandler given in its one Required field, and PlayIntro throws without it.
    // The sounds and the wipers may be left out.
    registry.Register<IntroPlayer>("IntroPlayer");
    registry.Register<DisplayMultipleRemaining>("DisplayMultipleRemaining");
    registry.Register<CheckIfPlayingSurvivorDifficulty>("CheckIfPlayingSurvivorDifficulty");
    registry.Register<DisplayDaylightRemainingHours>("DisplayDaylightRemainingHours");
    registry.Register<DisplayMultipleRemainingPercentage>("DisplayMultipleRemainingPercentage");
    registry.Register<DisplayRemainingHours>("DisplayRemainingHours");
    registry.Register<DisplayRemainingMax>("DisplayRemainingMax");
    // Holds two counters and derives straight from Component, whereas the next type's base asks
    // for a single counter through ShownCounter.
    registry.Register<DisplayWeaponName>("DisplayWeaponName");
    // A scene has to give remaining and picture. Left out, strongestAlpha stays at 1 and no
    // setting can suppress the picture.
    registry.Register<FadeInAsRemainingFalls>("FadeInAsRemainingFalls");
    // Its Reflect is empty, so a scene has nothing to set on it. The speed is one degree per
    // frame, not per second: a full turn takes 360 frames, or 6 seconds at 60 frames a second.
    registry.Register<Rotate>("Rotate");
    // Follows its counter through CounterDisplay and sets both of its objects at every showing, so
    // one appears as the other goes.
    registry.Register<ShowActionIfHasBuiltRaincatcher>("ShowActionIfHasBuiltRaincatcher");
    // Not a counter display like the line above: it looks at its counter only when enabled, so a
    // count that changes while the screen is open has no effect until the next time.
    registry.Register<ShowActionIfNotBuilt>("ShowActionIfNotBuilt");
    // The event name is not Required here, unlike in PlaySoundOnEvent. A scene that omits it keeps
    // the placeholder, which Awake reports in the log.
    registry.Register<ShowAfterEvent>("ShowAfterEvent");
    registry.Register<ShowCampfireHours>("ShowCampfireHours");
    registry.Register<ShowCompletedShelterComponent>("ShowCompletedShelterComponent");
    registry.Register<ShowComponentBlueprint>("ShowComponentBlueprint");
    registry.Register<ShowContainer>("ShowContainer");
    registry.Register<ShowContainerDependingOnTinderMaterials>(
        "ShowContainerDependingOnTinderMaterials");
    registry.Register<ShowContainerIfNotBuilt>("ShowContainerIfNotBuilt");
    registry.Register<ShowDifficultyText>("ShowDifficultyText");
    registry.Register<ShowGenericInformation>("ShowGenericInformation");
    registry.Register<ShowHanddrillHotCoalsOrKnife>("ShowHanddrillHotCoalsOrKnife");
    registry.Register<ShowIfHasChildren>("ShowIfHasChildren");
    registry.Register<ShowIfCurrentSlot>("ShowIfCurrentSlot");
    registry.Register<ShowIfHasRemainingOnEvent>("ShowIfHasRemainingOnEvent");
    registry.Register<ShowIfNight>("ShowIfNight");
    registry.Register<ShowMissingItemWarning>("ShowMissingItemWarning");
    registry.Register<ShowMultipleRemaining>("ShowMultipleRemaining");
    registry.Register<ShowNightWarning>("ShowNightWarning");
    registry.Register<ShowNotBuiltComponent>("ShowNotBuiltComponent");
    registry.Register<ShowOnlyWhenRemainingIsBigger>("ShowOnlyWhenRemainingIsBigger");
    registry.Register<ShowOnlyWhenRemainingIsLower>("ShowOnlyWhenRemainingIsLower");
    registry.Register<ShowPlayTime>("ShowPlayTime");
    registry.Register<ShowPortrait>("ShowPortrait");
    registry.Register<ShowPlayerName>("ShowPlayerName");
    registry.Register<ShowProperHuntingAction>("ShowProperHuntingAction");
    registry.Register<ShowWeapon>("ShowWeapon");
    registry.Register<ShowShelterBuildButton>("ShowShelterBuildButton");
    registry.Register<ShowStartingGear>("ShowStartingGear");
    registry.Register<ShowStartingGearName>("ShowStartingGearName");
    // Easily confused with ShowStartingGearName just above. They are separate classes, and
    // swapping the two strings would compile and give scenes the wrong one.
    registry.Register<StartingGearShownName>("StartingGearShownName");
    registry.Register<ShowTrapPlacing>("ShowTrapPlacing");
    registry.Register<UpdateDial>("UpdateDial");
    registry.Register<UpdatePlaytime>("UpdatePlaytime");
    registry.Register<VolumeToZero>("VolumeToZero");
    registry.Register<VolumeToValue>("VolumeToValue");
    registry.Register<VolumeAnimation>("VolumeAnimation");
    registry.Register<SmallNotificationHandler>("SmallNotificationHandler");
    registry.Register<SmoothScreenTransition>("SmoothScreenTransition");
    registry.Register<ShowRandomLoadingScreenHint>("ShowRandomLoadingScreenHint");
    registry.Register<ClearTextWhenEnabled>("ClearTextWhenEnabled");
    registry.Register<TranslateText>("TranslateText");
    registry.Register<ShowOnLoading>("ShowOnLoading");
    registry.Register<ShowCurrentPlayerImageAsText>("ShowCurrentPlayerImageAsText");
    registry.Register<ShowCurrentSaveSlotAsText>("ShowCurrentSaveSlotAsText");
    registry.Register<ShowOrHideCurrentPlayerToggleImageButton>(
        "ShowOrHideCurrentPlayerToggleImageButton");
    registry.Register<ShowInventorySpaceBar>("ShowInventorySpaceBar");
    registry.Register<ShowExtraInfo>("ShowExtraInfo");
    registry.Register<ShowGetWoodAction>("ShowGetWoodAction");
    registry.Register<ShowFishingActions>("ShowFishingActions");
    registry.Register<BackButtonHandler>("BackButtonHandler");
    registry.Register<BirdSoundWhenDayBegins>("BirdSoundWhenDayBegins");
    // eventName is Required because it starts out empty and decides what the component listens to.
    // There is no clip field: the component only calls Play, so the sound is whatever its
    // AudioSource holds.
    registry.Register<PlaySoundOnEvent>("PlaySoundOnEvent");
    registry.Register<DisclaimerHandler>("DisclaimerHandler");
    // Can be named in a scene without setting a field, as its clip path has a default, but it asks
    // for an AudioSource in Awake.
    registry.Register<OwlSoundWhenNightBegins>("OwlSoundWhenNightBegins");
    // Neither of its screen fields is Required. QuitGame and ResumeGame are published as methods,
    // so they can be called by name.
    registry.Register<QuitHandler>("QuitHandler");
    // Takes the rain counter from its own object when the rain field is empty. The gameover flag
    // is also a field, so a scene that sets it starts the component silent.
    registry.Register<RainAudioPlayer>("RainAudioPlayer");
    registry.Register<ShowFPS>("ShowFPS");
    registry.Register<ShowVibrateSettings>("ShowVibrateSettings");
    // Spelled with a small s in settings, unlike ToggleSoundSettings and ToggleVibrateSettings
    // below; copy it exactly when naming it in a scene.
    registry.Register<ToggleFPSsettings>("ToggleFPSsettings");
    registry.Register<ToggleNumberHints>("ToggleNumberHints");
    registry.Register<ToggleOnlinePlayerPortrait>("ToggleOnlinePlayerPortrait");
    registry.Register<ToggleSoundSettings>("ToggleSoundSettings");
    registry.Register<ToggleVibrateSettings>("ToggleVibrateSettings");
    // Unlike RainAudioPlayer it has no fallback for a missing counter and does not listen for
    // GameOver, so the layer stays up while the counter is above zero even after the sound has
    // faded. At 60 frames a second the sheet falls 1400 / 60, about 23.3 units a frame; with a
    // repeat of 1000, an offset of 10 becomes -13.3 and wraps to 986.7.
    registry.Register<RainAnimation>("RainAnimation");
    registry.Register<ShowRainParticles>("ShowRainParticles");
    registry.Register<ToggleRainParticles>("ToggleRainParticles");
    registry.Register<ShowNoWaterSourceWarning>("ShowNoWaterSourceWarning");
}

}  // namespace TarnwickGame
