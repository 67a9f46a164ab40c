#pragma once
// The disclaimer shown at the first start: approved once, remembered for good.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class DisclaimerHandler : public Engine::Component {
public:
    static constexpr const char* PREFS_APPROVED = "approved_disclaimer";

    static void Reflect(Engine::TypeInfo<DisclaimerHandler>& type);

    bool HasApprovedEULA() const;
    void ApproveEULA();
};

}  // namespace TarnwickGame
