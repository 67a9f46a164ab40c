#pragma once
// Takes from its counter after each heavy piece of work.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnHeavyWork : public CounterModifier {
public:
    int reduceRemainingBy = 1;

    static void Reflect(Engine::TypeInfo<DropOnHeavyWork>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletedHeavyWork();
};

}  // namespace TarnwickGame
