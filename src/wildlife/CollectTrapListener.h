#pragma once
// The traps of one kind answer the collecting: taken down they give back their materials, one
// set per trap, except those that were set from the pack, which go back into it as the carried
// trap they were; wrecked they give nothing. Either way none stand afterwards.
#include <vector>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class CollectTrapListener : public CounterModifier {
public:
    std::vector<MultipleRemaining*> collectingTrapGetsYou;
    // How many of the standing traps came from the pack, and the carried trap they go back as.
    MultipleRemaining* setFromCarried = nullptr;
    MultipleRemaining* carriedTrap = nullptr;

    static void Reflect(Engine::TypeInfo<CollectTrapListener>& type);

private:
    void OnCollectTrap();
    void OnTrapBreaks();
    void ForgetCarried();
};

}  // namespace TarnwickGame
