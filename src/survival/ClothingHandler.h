#pragma once
// What the survivor wears that the weather rules ask about: the waterproof poncho.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ClothingHandler : public Engine::Component {
public:
    MultipleRemaining* waterproofPoncho = nullptr;

    static void Reflect(Engine::TypeInfo<ClothingHandler>& type);

    // Any count other than 0 is worn, a negative one too.
    bool HasPoncho() const {
        return waterproofPoncho && waterproofPoncho->GetRemainingCount() != 0;
    }
};

}  // namespace TarnwickGame
