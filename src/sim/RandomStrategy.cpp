/*
 * Clicks a button drawn from those clickable now, or waits between 0.5 and 5 seconds when there
 * are none or the draw falls below WAIT_CHANCE.
 */
#include "sim/RandomStrategy.h"

#include "sim/SimScreen.h"

namespace TarnwickSim {

SimMove RandomStrategy::NextMove(SimScreen& screen, Engine::Random& random) {
    std::vector<std::string> buttons = screen.ClickableButtons();
    if (buttons.empty() || random.Value() < WAIT_CHANCE) {
        return SimMove::Wait(random.Range(0.5f, static_cast<float>(LONGEST_WAIT_SECONDS)));
    }
    return SimMove::Click(buttons[random.Range(0, static_cast<int>(buttons.size()))]);
}

}  // namespace TarnwickSim
