#pragma once
// The closing sentence of a death screen. When the cold kills.
#include <string>

#include "engine/TypeInfo.h"
#include "survival/DeathText.h"

namespace TarnwickGame {

class PerishedByHypothermia : public DeathText {
public:
    static void Reflect(Engine::TypeInfo<PerishedByHypothermia>& type) {
        type.Inherit<DeathText>();
    }

    static const char* GetDaysText(int days) { return DaysWord(days); }
    std::string Compose(int days, int miles) const override;

protected:
    void ReportMissingMiles() override;
};

}  // namespace TarnwickGame
