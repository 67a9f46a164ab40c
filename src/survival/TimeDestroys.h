#pragma once
// Decay: a stack loses one unit every few hours, each turning into a unit of another item. A
// stack used up and refilled starts a full period again; so does every stack after loading.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class TimeDestroys : public CounterModifier {
public:
    int initialHoursBeforeDestroyed = 4;
    int hoursBeforeDestroyed = 0;  // left for the current unit
    MultipleRemaining* producesItem = nullptr;

    static void Reflect(Engine::TypeInfo<TimeDestroys>& type);

protected:
    void Awake() override;

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
