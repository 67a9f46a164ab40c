/*
 * Turns a strategy's exact, lower-case name into a new object that the caller owns.
 */
#include "sim/SimStrategy.h"

#include "sim/CarefulStrategy.h"
#include "sim/RandomStrategy.h"
#include "sim/RecklessStrategy.h"

namespace TarnwickSim {

std::unique_ptr<SimStrategy> SimStrategy::Make(std::string_view name) {
    if (name == "careful") {
        return std::make_unique<CarefulStrategy>();
    }
    if (name == "reckless") {
        return std::make_unique<RecklessStrategy>();
    }
    if (name == "random") {
        return std::make_unique<RandomStrategy>();
    }
    return nullptr;
}

// Keep in step with Make: a name listed here but not handled there would give null.
std::vector<std::string> SimStrategy::Names() {
    return {"careful", "reckless", "random"};
}

}  // namespace TarnwickSim
