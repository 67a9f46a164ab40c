#pragma once
// The traps of one kind answer the collecting: taken down they give back their materials, one
// set per trap; wrecked they give nothing. Either way none stand afterwards.
#include <vector>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class CollectTrapListener : public CounterModifier {
public:
    std::vector<MultipleRemaining*> collectingTrapGetsYou;

    static void Reflect(Engine::TypeInfo<CollectTrapListener>& type);

private:
    void OnCollectTrap();
    void OnTrapBreaks();
};

}  // namespace TarnwickGame
