#pragma once
// Boiling every bottle of unsafe water over the fire, a quarter of an hour. The button is offered
// only while a fire burns; this does not look for one itself.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class BoilWaterHandler : public Engine::Component {
public:
    static constexpr int BOILING_MINUTES = 15;

    MultipleRemaining* unsafeWaterBottles = nullptr;
    MultipleRemaining* safeWaterBottles = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;
    Engine::SoundRef boilwaterclip;

    static void Reflect(Engine::TypeInfo<BoilWaterHandler>& type);

    void BoilWater();
};

}  // namespace TarnwickGame
