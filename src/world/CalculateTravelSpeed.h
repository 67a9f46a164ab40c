#pragma once
// A travel speed figure from the survivor's state: energy and hiking shoes help, injuries slow.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CalculateTravelSpeed : public Engine::Component {
public:
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* hikingShoes = nullptr;
    MultipleRemaining* stomachPain = nullptr;
    MultipleRemaining* ribCageWound = nullptr;
    MultipleRemaining* legInjury = nullptr;
    int defaultTravelSpeed = 4;

    static void Reflect(Engine::TypeInfo<CalculateTravelSpeed>& type);

    int GetTravelSpeed() const;

protected:
    void Awake() override;

private:
    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
