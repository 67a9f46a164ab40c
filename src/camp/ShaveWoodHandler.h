#pragma once
// Shaving a piece of wood into tinder for the fire. With a good outdoor knife it is done in a
// moment; with the plain knife every survivor has, it takes a quarter of an hour.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class KnifeHandler;
class MultipleRemaining;

class ShaveWoodHandler : public Engine::Component {
public:
    static constexpr int SHAVING_MINUTES = 15;

    KnifeHandler* knifeHandler = nullptr;
    GenericActionHandler* actionHandler = nullptr;
    MultipleRemaining* wood = nullptr;
    MultipleRemaining* tinder = nullptr;

    static void Reflect(Engine::TypeInfo<ShaveWoodHandler>& type);

    void ShaveWood();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
