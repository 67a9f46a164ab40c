#include "sim/SimStrategy.h"

#include "sim/CarefulStrategy.h"
#include "sim/RandomStrategy.h"

namespace TarnwickSim {

std::unique_ptr<SimStrategy> SimStrategy::Make(std::string_view name) {
    if (name == "careful") {
        return std::make_unique<CarefulStrategy>();
    }
    if (name == "random") {
        return std::make_unique<RandomStrategy>();
    }
    return nullptr;
}

std::vector<std::string> SimStrategy::Names() {
    return {"careful", "random"};
}

}  // namespace TarnwickSim
