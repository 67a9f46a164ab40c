#pragma once
// Design values of a counter that its count can never reach: a high mark above the maximum (the
// counter is never high, so every rule that waits for it is dead), a low mark below zero or at
// the maximum, a starting count above the maximum. Judged on a counter entry as the loader reads
// it, for the keys the entry writes; each is a warning naming the file, the line and the key.
#include <string>
#include <vector>

#include "app/ContentCheck.h"

namespace Engine {
class Component;
}

namespace Tarnwick {

struct JsoncValue;

void CheckCounterBounds(const std::string& file, const std::string& objectPath,
                        const JsoncValue& entry, const Engine::Component& loaded,
                        std::vector<CheckProblem>& problems);

}  // namespace Tarnwick
