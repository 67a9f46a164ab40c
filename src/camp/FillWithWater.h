#pragma once
// The rain catcher at the campsite filling itself while it rains: a few units every time game
// minutes pass, however many minutes the step carries.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class FillWithWater : public Engine::Component {
public:
    static constexpr int FILL_PER_STEP = 5;

    MultipleRemaining* rain = nullptr;
    MultipleRemaining* raincatcherAtCampsite = nullptr;
    MultipleRemaining* collectedRainwater = nullptr;

    static void Reflect(Engine::TypeInfo<FillWithWater>& type);

protected:
    void Awake() override;

private:
    void OnMinutesPassed(int minutes);
};

}  // namespace TarnwickGame
