#pragma once
// The closing sentence of a death screen. When venom kills. Unlike the others, its sentence ends
// without a blank.
#include <string>

#include "engine/TypeInfo.h"
#include "survival/DeathText.h"

namespace TarnwickGame {

class PerishedBySnakebite : public DeathText {
public:
    static void Reflect(Engine::TypeInfo<PerishedBySnakebite>& type) { type.Inherit<DeathText>(); }

    static const char* GetDaysText(int days) { return DaysWord(days); }
    std::string Compose(int days, int miles) const override;

protected:
    void ReportMissingMiles() override;
};

}  // namespace TarnwickGame
