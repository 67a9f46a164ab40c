#pragma once
// A stock that cannot be carried: walking away empties it, and one unit of something else (what
// is left of it) may be produced instead. The product is added first, so a listener on its
// zero-to-more event still sees this counter full.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RemoveRemainingOnTravel : public CounterModifier {
public:
    MultipleRemaining* produceOnTravel = nullptr;  // optional

    static void Reflect(Engine::TypeInfo<RemoveRemainingOnTravel>& type);

private:
    void OnStartedWalking();
};

}  // namespace TarnwickGame
