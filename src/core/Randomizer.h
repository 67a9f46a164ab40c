#pragma once
// Seeds the one random source of the run when its scene object is first activated: from the local
// clock, so every game draws differently, or from the run's fixed seed so a game replays exactly.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class Randomizer : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<Randomizer>& type) { (void)type; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
