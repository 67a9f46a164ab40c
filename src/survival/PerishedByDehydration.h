#pragma once
// The closing sentence of a death screen. When thirst kills. Its sentence has no singular: one day
// still reads "days".
#include <string>

#include "engine/TypeInfo.h"
#include "survival/DeathText.h"

namespace TarnwickGame {

class PerishedByDehydration : public DeathText {
public:
    static void Reflect(Engine::TypeInfo<PerishedByDehydration>& type) {
        type.Inherit<DeathText>();
    }

    std::string Compose(int days, int miles) const override;
};

}  // namespace TarnwickGame
