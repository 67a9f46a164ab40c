#pragma once
// The survivor's condition: drained by venom minute by minute, worn down a little each day,
// restored by rest and sleep, hurt by spoiled food and bad water.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ConditionModifier : public Engine::Component {
public:
    static constexpr int DAILY_LOSS = 1;
    static constexpr int DAILY_LOSS_WHEN_EXHAUSTED = 1;
    static constexpr int SHORT_REST_GAIN_WHEN_LOW = 1;
    static constexpr int REST_GAIN_WHEN_LOW = 8;
    static constexpr int REST_GAIN_WHEN_HIGH = 4;
    static constexpr int REST_GAIN = 6;
    static constexpr int SLEEP_GAIN = 4;
    static constexpr int GAIN_WHEN_RESTED = 2;
    static constexpr int RECOVERY_GAIN = 1;
    static constexpr int SPOILED_FOOD_LOSS = 40;
    static constexpr int SPOILED_WATER_LOSS = 80;

    MultipleRemaining* survivorCondition = nullptr;
    MultipleRemaining* snakebite = nullptr;
    MultipleRemaining* energy = nullptr;

    static void Reflect(Engine::TypeInfo<ConditionModifier>& type);

private:
    void OnMinutesPassed(int minutes);
    void OnDayBegins();
    void OnStartedRestingBriefly();
    void OnStartedResting();
    void OnStartedSleeping();
    void OnRecoveredFromPassingOut();
    void OnAteSpoiledFood();
    void OnDrinkingSpoiledWater();
    bool IsSet() const { return survivorCondition && snakebite && energy; }
};

}  // namespace TarnwickGame
