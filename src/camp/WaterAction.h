#pragma once
// The quick way to water: every empty bottle filled with wild water in a quarter of an hour. The
// quarter passes even when there was no bottle to fill, looking for one took the time.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class WaterAction : public Engine::Component {
public:
    static constexpr int COLLECTING_MINUTES = 15;

    MultipleRemaining* waterBottleEmptyGO = nullptr;
    MultipleRemaining* waterBottleUnsafeWaterGO = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<WaterAction>& type);

    void CollectWater();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
