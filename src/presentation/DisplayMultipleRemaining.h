#pragma once
// The stat bar: follows the counter's count, never below one unit, and warns while the count
// (not the gliding bar) is low. It also colours the stat's name.
#include "presentation/StatBarDisplay.h"

namespace TarnwickGame {

class DisplayMultipleRemaining : public StatBarDisplay {
public:
    Engine::Text* statText = nullptr;

    DisplayMultipleRemaining() : StatBarDisplay(200) {}

    static void Reflect(Engine::TypeInfo<DisplayMultipleRemaining>& type);

    static int StepToward(int d, int c) {
        const int next = StatBarDisplay::StepToward(d, c);
        return next < 1 ? 1 : next;
    }

protected:
    void Update() override;
};

}  // namespace TarnwickGame
