#pragma once
// The survivor's energy: one point per three game minutes (a third of a long step at once), food
// gives it back, spoiled food and moderate work take it; rest in a great shelter restores it.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class EnergyModifier : public Engine::Component {
public:
    static constexpr int MINUTES_PER_POINT = 3;
    static constexpr int REST_GAIN_GREAT_SHELTER = 80;
    static constexpr int SHORT_REST_GAIN_GREAT_SHELTER = 20;
    // Spoiled food leaves a well-fed survivor at this much, and anyone else at nothing.
    static constexpr int SPOILED_FOOD_KEEPS_FROM = 101;
    static constexpr int SPOILED_FOOD_LEAVES = 100;
    static constexpr int MODERATE_WORK_COST = 1;

    MultipleRemaining* energy = nullptr;
    MultipleRemaining* shelterLevel = nullptr;

    static void Reflect(Engine::TypeInfo<EnergyModifier>& type);

    // The long and the short rest; in anything less than a great shelter they give nothing here.
    void Rest();
    void RestBriefly();

protected:
    void Awake() override;

private:
    void OnMinutesPassed(int minutes);
    void OnAteSomething(int receiveCalories);
    void OnAteSpoiledFood();
    void OnDidModerateWork();
    bool IsSet() const { return energy && shelterLevel; }

    int skipper = 0;  // short steps seen since the last point was lost
};

}  // namespace TarnwickGame
