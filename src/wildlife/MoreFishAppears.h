#pragma once
// Fish come back overnight where the water allows it: each morning the counter of one kind of
// fish at the current location, on this object, grows by up to two, if that location lets fish
// return.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class MoveToLocationHandler;

class MoreFishAppears : public CounterModifier {
public:
    static constexpr int MOST_NEW_FISH = 2;

    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<MoreFishAppears>& type);

private:
    void OnDayBegins();
};

}  // namespace TarnwickGame
