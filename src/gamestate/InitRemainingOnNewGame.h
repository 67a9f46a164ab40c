#pragma once
// A scenario's starting value for one counter: fixed, or drawn from a range, set when a new game
// begins in that scenario.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class InitRemainingOnNewGame : public Engine::Component {
public:
    MultipleRemaining* remaining = nullptr;
    int initialValueOnNewGame = 0;
    bool useRandom = false;
    int minimumValue = 0;
    int maximumValue = 0;

    static void Reflect(Engine::TypeInfo<InitRemainingOnNewGame>& type);

    void InitValue();

protected:
    void Awake() override;

private:
    int StartingValue();
};

}  // namespace TarnwickGame
