#pragma once
// Dew at dawn: with the default odds 15 chances in 99 (a draw of 1 to 99 at most the odds). A dew
// already there stays when the draw fails.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class MorningDewModifier : public CounterModifier {
public:
    int oddsOfMorningDew = 15;

    static void Reflect(Engine::TypeInfo<MorningDewModifier>& type);

private:
    void OnDayBegins();
};

}  // namespace TarnwickGame
