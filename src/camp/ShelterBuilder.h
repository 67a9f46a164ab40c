#pragma once
// An hour of work on the shelter: the shelter level grows by a draw whose bounds the dark (less so
// with a light) and a tired survivor shrink, and the result says how well it keeps the rain out.
#include <string>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class GameTimeTicks;
class GenericActionHandler;
class LightsourceHandler;
class MultipleRemaining;

class ShelterBuilder : public Engine::Component {
public:
    static constexpr int BUILDING_MINUTES = 60;
    static constexpr int DARK_WITH_LIGHT_DIVISOR = 3;
    static constexpr int DARK_DIVISOR = 4;
    // The verdict's steps of the new level.
    static constexpr int KEEPS_SOME_RAIN_OUT = 50;
    static constexpr int KEEPS_RAIN_OUT = 100;
    static constexpr int CANNOT_BE_IMPROVED = 125;

    MultipleRemaining* shelterLevel = nullptr;
    std::string buildingText = "BUILDING SHELTER";
    GameTimeTicks* gametime = nullptr;
    LightsourceHandler* lightsourceHandler = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* energy = nullptr;
    int defaultMinimumProgress = 30;
    int defaultMaximumProgress = 80;

    struct Bounds {
        int minimum;
        int maximum;  // excluded, unless equal to the minimum
    };

    static void Reflect(Engine::TypeInfo<ShelterBuilder>& type);

    // Bound to the build button: one hour of work.
    void Build();

    // The gain bounds of an hour now, with the text that explains them.
    Bounds GainBounds(std::string& energyText, std::string& darknessText);
    // What the shelter does against the rain at this level.
    static std::string Verdict(int level);

protected:
    void Awake() override;

private:
    GenericActionHandler& Screen() const;

    Engine::AudioSource* sound_ = nullptr;
};

}  // namespace TarnwickGame
