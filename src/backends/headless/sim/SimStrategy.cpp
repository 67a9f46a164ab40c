/*
 * Makes a new strategy from its name; the list of names is kept by hand, so a new strategy belongs
 * in both functions.
 */
#include "backends/headless/sim/SimStrategy.h"

#include "backends/headless/sim/CarefulStrategy.h"
#include "backends/headless/sim/RandomStrategy.h"

namespace Engine {

std::unique_ptr<SimStrategy> SimStrategy::Make(std::string_view name) {
    if (name == "careful") {
        return std::make_unique<CarefulStrategy>();
    }
    if (name == "random") {
        return std::make_unique<RandomStrategy>();
    }
    // Null for an unknown name.
    return nullptr;
}

std::vector<std::string> SimStrategy::Names() {
    return {"careful", "random"};
}

}  // namespace Engine
