#include "presentation/DisplayRemainingMax.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void DisplayRemainingMax::Reflect(Engine::TypeInfo<DisplayRemainingMax>& type) {
    type.Inherit<StatBarDisplay>();
}

void DisplayRemainingMax::Update() {
    if (!remaining) {
        return;
    }
    // A maximum of none is shown as none: this bar has no floor of one unit.
    const int max = remaining->GetRemainingMax();
    displayValue = StepToward(displayValue, max);
    ShowValue(max);
    ShowColours(max < lowValueLimit);
}

}  // namespace TarnwickGame
