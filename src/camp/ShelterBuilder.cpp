/*
 * Performs one hour of shelter work in Build. GainBounds fits the range to light and energy, a
 * random draw within it raises the level counter, and Verdict puts the new level into words. The
 * sound, the result screen and the building event follow in that order. ShelterPartFitter shares
 * the static verdict and thresholds, so changing them affects both.
 */
#include "camp/ShelterBuilder.h"

#include "camp/ActionScreenLookup.h"
#include "core/GameTimeTicks.h"
#include "core/LightsourceHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void ShelterBuilder::Reflect(Engine::TypeInfo<ShelterBuilder>& type) {
    using B = ShelterBuilder;
    type.Field("shelterLevel", &B::shelterLevel)
        .Required()
        .Field("buildingText", &B::buildingText)
        .Field("gametime", &B::gametime)
        .Required()
        .Field("lightsourceHandler", &B::lightsourceHandler)
        .Required()
        .Field("genericActionHandler", &B::genericActionHandler)
        .Field("energy", &B::energy)
        .Required()
        .Field("defaultMinimumProgress", &B::defaultMinimumProgress)
        .Field("defaultMaximumProgress", &B::defaultMaximumProgress)
        .Method("Build", &B::Build)
        .Raises("StartedBuildingShelterComponent")
        .Raises("UnlockAchievementRaincover");
}

void ShelterBuilder::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
    sound_ = GetComponent<Engine::AudioSource>();
}

GenericActionHandler& ShelterBuilder::Screen() const {
    return ActionScreen(*this, genericActionHandler);
}

// Both strings are outputs and are cleared first, so text from an earlier call cannot linger. The
// penalties stack, with integer division at each step: the default 30 and 80 become 10 and 26 in
// the dark with a light, then 5 and 13 when energy is low too.
ShelterBuilder::Bounds ShelterBuilder::GainBounds(std::string& energyText,
                                                  std::string& darknessText) {
    Bounds bounds{defaultMinimumProgress, defaultMaximumProgress};
    energyText.clear();
    darknessText.clear();
    if (gametime->IsNight()) {
        if (lightsourceHandler->HasLightsource()) {
            bounds = {bounds.minimum / DARK_WITH_LIGHT_DIVISOR,
                      bounds.maximum / DARK_WITH_LIGHT_DIVISOR};
            darknessText =
                "在这种黑暗中工作很慢" + lightsourceHandler->GetLightsourceName() + " 有点帮助. ";
        } else {
            // Without a light the default bounds shrink to 7 and 20.
            bounds = {bounds.minimum / DARK_DIVISOR, bounds.maximum / DARK_DIVISOR};
            darknessText = "在这种黑暗中工作很慢";
        }
    }
    if (energy->IsLow()) {
        bounds = {bounds.minimum / 2, bounds.maximum / 2};
        energyText = "缺乏精力使我放慢了速度. ";
    }
    return bounds;
}

// The steps are tested in rising order and each limit belongs to the better verdict: 49 is poor,
// 50 keeps some rain out, 100 keeps it out and 125 is the top.
std::string ShelterBuilder::Verdict(int level) {
    if (level < KEEPS_SOME_RAIN_OUT) {
        return "我的庇护所很差，还不能防雨. ";
    }
    if (level < KEEPS_RAIN_OUT) {
        return "我的庇护所很不错，可以给我一些防雨的保护. ";
    }
    if (level < CANNOT_BE_IMPROVED) {
        return "我的庇护所很棒。它会保护我免受雨淋. ";
    }
    return "我的庇护所太棒了。。。太棒了。我不能再提高了.";
}

void ShelterBuilder::Build() {
    GenericActionHandler& screen = Screen();
    std::string energyText;
    std::string darknessText;
    const Bounds bounds = GainBounds(energyText, darknessText);
    // The maximum is excluded, so 30 and 80 draw from 30 to 79. Small bounds can collapse, as 1
    // and 3 both become 0 when divided by 4; the minimum is then used without a draw.
    const int gain = bounds.maximum > bounds.minimum ? Rng().Range(bounds.minimum, bounds.maximum)
                                                     : bounds.minimum;
    shelterLevel->IncreaseRemainingCountBy(gain);
    // Read back from the counter, so the verdict and the percentage describe what it really holds
    // after the increase.
    const int level = shelterLevel->GetRemainingCount();
    // Judged by the new level alone, so each hour that ends between 100 and 124 raises the
    // achievement event again.
    const bool keepsRainOut = level >= KEEPS_RAIN_OUT && level < CANNOT_BE_IMPROVED;
    // The level counts from 1 for the first branch laid: the quality shown starts at 0.
    const std::string result = energyText + darknessText + Verdict(level) + "(现在的庇护所质量 " +
                               std::to_string(level - 1) + " %)";
    if (keepsRainOut) {
        Bus().Raise("UnlockAchievementRaincover");
    }
    if (sound_ && sound_->clip.IsSet()) {
        sound_->Play();
    }
    const std::string title = gametime->IsNight() ? buildingText + " 在黑暗中" : buildingText;
    screen.ShowForageOrShelterBuildingUI(title, result, BUILDING_MINUTES);
    Bus().Raise("StartedBuildingShelterComponent");
}

}  // namespace TarnwickGame
