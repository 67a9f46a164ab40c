#pragma once
// A stat bar that follows the maximum of the counter on this scene object (how far a stat can
// still rise), in warning colours while that maximum is low.
#include "presentation/StatBarDisplay.h"

namespace TarnwickGame {

class DisplayRemainingMax : public StatBarDisplay {
public:
    DisplayRemainingMax() : StatBarDisplay(20) {}

    static void Reflect(Engine::TypeInfo<DisplayRemainingMax>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
