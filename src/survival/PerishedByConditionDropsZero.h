#pragma once
// The closing sentence of a death screen. When the body gives out: condition at nothing,
// starvation, or too many times passed out.
#include <string>

#include "engine/TypeInfo.h"
#include "survival/DeathText.h"

namespace TarnwickGame {

class PerishedByConditionDropsZero : public DeathText {
public:
    static void Reflect(Engine::TypeInfo<PerishedByConditionDropsZero>& type) {
        type.Inherit<DeathText>();
    }

    static const char* GetDaysText(int days) { return DaysWord(days); }
    std::string Compose(int days, int miles) const override;

protected:
    void ReportMissingMiles() override;
};

}  // namespace TarnwickGame
