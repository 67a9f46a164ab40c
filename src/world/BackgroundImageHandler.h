#pragma once
// The scenario's background picture, tinted by day and by night. With a `tintOverlay` (an image
// laid over the location's picture) the tint passes through the hours instead: a dawn glow in the
// first hour of light, a dusk glow in the last two, a slow fall into night and a lightening before
// dawn, with the rain's veil over it while it rains. The colours are then the overlay's, and their
// alpha says how strongly each hour shows. The tint follows the clock's daylight counter and the
// rain.
#include "core/CounterWatch.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class GameTimeTicks;
class MultipleRemaining;

class BackgroundImageHandler : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    Engine::Image* currentBackgroundImage = nullptr;
    Engine::Color dayColor{1, 1, 1, 1};
    Engine::Color nightColor{0.35f, 0.4f, 0.55f, 1};
    Engine::Image* tintOverlay = nullptr;
    Engine::Color dawnColor{1, 0.6f, 0.45f, 0.25f};
    Engine::Color duskColor{1, 0.5f, 0.25f, 0.3f};
    Engine::Color rainColor{0.45f, 0.5f, 0.55f, 0.35f};
    MultipleRemaining* rain = nullptr;

    static void Reflect(Engine::TypeInfo<BackgroundImageHandler>& type);

    void SetCurrentBackgroundImage(Engine::Image* image);
    // The overlay's colour for a daylight count (minutes of the day counter, 1440 at dawn, night
    // at 720 and below) and whether it rains.
    Engine::Color TintAt(int daylight, bool raining) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Puts the tint of the hour and the weather on, as the clock's daylight or the rain changes.
    void Apply();

    CounterWatch daylightWatch_;
    CounterWatch rainWatch_;
};

}  // namespace TarnwickGame
