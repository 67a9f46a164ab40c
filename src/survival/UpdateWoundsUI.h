#pragma once
// Lines up the wound cards that have a wound, 800 units apart from 600 on, in their order; cards
// without a wound stay where they are (their container hides them).
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"
#include "survival/WoundTreatment.h"

namespace TarnwickGame {

class UpdateWoundsUI : public Engine::Component {
public:
    static constexpr float FIRST_CARD_X = 600;
    static constexpr float CARD_SPACING_X = 800;

    std::vector<WoundTreatment*> woundTreatments;

    static void Reflect(Engine::TypeInfo<UpdateWoundsUI>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
