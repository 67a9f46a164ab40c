#pragma once
// The closing sentence of a death screen. When injuries kill. Its sentence has no singular: one day
// still reads "days".
#include <string>

#include "engine/TypeInfo.h"
#include "survival/DeathText.h"

namespace TarnwickGame {

class PerishedByFatalWound : public DeathText {
public:
    static void Reflect(Engine::TypeInfo<PerishedByFatalWound>& type) { type.Inherit<DeathText>(); }

    std::string Compose(int days, int miles) const override;
};

}  // namespace TarnwickGame
