/*
 * Compares the marks and starting count of a loaded counter with its maximum and warns of those
 * the count cannot reach or get above. The loaded component supplies the values, while the written
 * entry only tells whether a key is there and on which line.
 */
#include "app/CounterBoundsCheck.h"

#include <fmt/format.h>

#include "app/JsoncValue.h"
#include "core/MultipleRemaining.h"

namespace Tarnwick {

void CheckCounterBounds(const std::string& file, const std::string& objectPath,
                        const JsoncValue& entry, const Engine::Component& loaded,
                        std::vector<CheckProblem>& problems) {
    // DefaultSettingCheck passes components of other types here too; for those the cast gives null
    // and nothing is reported.
    const auto* counter = dynamic_cast<const TarnwickGame::MultipleRemaining*>(&loaded);
    if (!counter) {
        return;
    }
    const int max = counter->remainingMax;
    auto warn = [&](const char* key, const std::string& why) {
        const JsoncValue* value = entry.Find(key);
        // A value left to its default has no line to name, so it gives no warning.
        if (value) {
            problems.push_back({file, value->line, objectPath,
                                fmt::format("MultipleRemaining.{}: {}", key, why), true});
        }
    };
    if (counter->highValue > max) {
        warn("highValue", fmt::format("{} can never be reached: the count is at most "
                                      "remainingMax {}, so the counter is never high",
                                      counter->highValue, max));
    }
    // With a maximum of 3, a lowValue of -1 is never low, 3 is always low, and 2 passes. The
    // negative case comes first, so one mark gets at most one warning.
    if (counter->lowValue < 0) {
        warn("lowValue", fmt::format("{} can never be reached: the count never falls below 0, "
                                     "so the counter is never low",
                                     counter->lowValue));
    } else if (counter->lowValue >= max) {
        warn("lowValue", fmt::format("{} is at or above remainingMax {}: the count can never "
                                     "rise above it, so the counter is always low",
                                     counter->lowValue, max));
    }
    if (counter->remainingCount > max) {
        warn("remainingCount", fmt::format("{} can never be held: the count is at most "
                                           "remainingMax {}",
                                           counter->remainingCount, max));
    }
}

}  // namespace Tarnwick
