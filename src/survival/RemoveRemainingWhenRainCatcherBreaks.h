#pragma once
// Empties its counter (the water caught) when the rain catcher breaks.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RemoveRemainingWhenRainCatcherBreaks : public CounterModifier {
public:
    static void Reflect(Engine::TypeInfo<RemoveRemainingWhenRainCatcherBreaks>& type);

private:
    void OnRaincatcherBreaks();
};

}  // namespace TarnwickGame
