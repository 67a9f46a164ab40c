#pragma once
// One kind of catch (a small fish, an eel): how many can still be caught here, and the item a
// catch adds to. A plain record held in lists of design-time settings.
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

struct CatchMultipleRemaining {
    MultipleRemaining* availableInThisLocation = nullptr;
    MultipleRemaining* catchingProduces = nullptr;

    static void Reflect(Engine::TypeInfo<CatchMultipleRemaining>& type);

    // Each throws Engine::Error when the record lacks the counter it needs.
    bool GetIsAvailable() const;
    void ReduceAvailabilityByOne() const;
    void Catch() const;
};

}  // namespace TarnwickGame
