#pragma once
// While the survivor is frozen (body heat at 0 or less) and the clock runs, another counter wears
// down in real time: one point per update period, at most one per frame.
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ReduceWhenBodyHeatIsZero : public Engine::Component {
public:
    MultipleRemaining* currentBodyHeat = nullptr;
    MultipleRemaining* maxBodyHeat = nullptr;
    float updatefrequency = 0.03f;  // real seconds between two points
    float nextupdatetime = 0;       // real time of the next point
    GameTimeTicks* gametime = nullptr;

    static void Reflect(Engine::TypeInfo<ReduceWhenBodyHeatIsZero>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
