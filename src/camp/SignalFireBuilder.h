#pragma once
// Turning the campfire into a signal: green boughs and a few pieces of firewood piled on a burning
// fire make a column of smoke a search helicopter can see from far off. It smokes for a few hours
// on its own, whatever becomes of the campfire under it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class SignalFireBuilder : public Engine::Component {
public:
    static constexpr int LIGHTING_MINUTES = 30;

    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* campfire = nullptr;
    MultipleRemaining* wood = nullptr;
    MultipleRemaining* signalFire = nullptr;  // minutes of smoke left
    int woodNeeded = 3;
    int smokesForMinutes = 240;

    static void Reflect(Engine::TypeInfo<SignalFireBuilder>& type);

    void LightSignalFire();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
