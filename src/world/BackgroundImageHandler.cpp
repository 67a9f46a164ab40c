#include "world/BackgroundImageHandler.h"

#include <algorithm>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

namespace {

// The daylight counts the hours of the tint turn at.
constexpr int DAWN_ENDS = 1380;   // the first hour of light
constexpr int DUSK_BEGINS = 840;  // the last two hours of light
constexpr int NIGHT = GameTimeTicks::DAY_STARTS_AFTER_DAYLIGHT;
constexpr int NIGHT_SETTLED = 660;  // the first hour of night
constexpr int DAWN_NEARS = 60;      // the last hour of night
constexpr int DAY_MINUTES = 1440;

Engine::Color Mix(const Engine::Color& from, const Engine::Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// One translucent layer over another, as the two would be painted.
Engine::Color Over(const Engine::Color& below, const Engine::Color& above) {
    const float alpha = above.a + below.a * (1 - above.a);
    if (alpha <= 0) {
        return {below.r, below.g, below.b, 0};
    }
    const auto mix = [&](float b, float a) {
        return (a * above.a + b * below.a * (1 - above.a)) / alpha;
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), alpha};
}

// How far a count has gone from `from` towards `to` (counts fall through the day).
float Along(int count, int from, int to) {
    return static_cast<float>(from - count) / static_cast<float>(from - to);
}

}  // namespace

void BackgroundImageHandler::Reflect(Engine::TypeInfo<BackgroundImageHandler>& type) {
    type.Field("gametime", &BackgroundImageHandler::gametime);
    type.Field("currentBackgroundImage", &BackgroundImageHandler::currentBackgroundImage);
    type.Field("dayColor", &BackgroundImageHandler::dayColor);
    type.Field("nightColor", &BackgroundImageHandler::nightColor);
    type.Field("tintOverlay", &BackgroundImageHandler::tintOverlay);
    type.Field("dawnColor", &BackgroundImageHandler::dawnColor);
    type.Field("duskColor", &BackgroundImageHandler::duskColor);
    type.Field("rainColor", &BackgroundImageHandler::rainColor);
    type.Field("rain", &BackgroundImageHandler::rain);
}

void BackgroundImageHandler::SetCurrentBackgroundImage(Engine::Image* image) {
    currentBackgroundImage = image;
    if (image) {
        image->Object().SetActive(true);
    }
    if (IsActiveAndEnabled()) {
        Apply();
    }
}

Engine::Color BackgroundImageHandler::TintAt(int daylight, bool raining) const {
    Engine::Color tint;
    if (daylight > DAWN_ENDS) {
        tint = Mix(dawnColor, dayColor, Along(daylight, DAY_MINUTES, DAWN_ENDS));
    } else if (daylight > DUSK_BEGINS) {
        tint = dayColor;
    } else if (daylight > NIGHT) {
        tint = Mix(dayColor, duskColor, Along(daylight, DUSK_BEGINS, NIGHT));
    } else if (daylight > NIGHT_SETTLED) {
        tint = Mix(duskColor, nightColor, Along(daylight, NIGHT, NIGHT_SETTLED));
    } else if (daylight > DAWN_NEARS) {
        tint = nightColor;
    } else {
        tint = Mix(nightColor, dawnColor, Along(daylight, DAWN_NEARS, 0));
    }
    return raining ? Over(tint, rainColor) : tint;
}

void BackgroundImageHandler::OnEnable() {
    daylightWatch_.Follow(gametime ? gametime->daylightRemaining : nullptr, [this] { Apply(); });
    rainWatch_.Follow(rain, [this] { Apply(); });
    Apply();
}

void BackgroundImageHandler::OnDisable() {
    daylightWatch_.Stop();
    rainWatch_.Stop();
}

void BackgroundImageHandler::Apply() {
    // Called from the counters' changes, where a clock without its daylight counter must not
    // throw into the code that moved them.
    if (!gametime || !gametime->daylightRemaining) {
        return;
    }
    if (tintOverlay) {
        const bool raining = rain && rain->GetRemainingCount() > 0;
        tintOverlay->SetColor(TintAt(gametime->DaylightCount(), raining));
    } else if (currentBackgroundImage) {
        currentBackgroundImage->SetColor(gametime->IsDay() ? dayColor : nightColor);
    }
}

}  // namespace TarnwickGame
