#pragma once
// A wound that brings another with it: every game hour the other wound is set to a fixed
// severity, so it cannot heal below it while this wound lasts.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class ProduceOtherWound : public CounterModifier {
public:
    int otherWoundSeverity = 24;
    MultipleRemaining* otherWound = nullptr;

    static void Reflect(Engine::TypeInfo<ProduceOtherWound>& type);

protected:
    void Awake() override;

private:
    void OnHourPassed();
};

}  // namespace TarnwickGame
