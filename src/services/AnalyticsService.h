#pragma once
// Where the game's analytics events go: a named event with its parameters (ints and texts, in
// the order added). Nothing waits for it and its result is never read. A service of the context;
// without one the events are dropped.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace TarnwickGame {

using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace TarnwickGame
