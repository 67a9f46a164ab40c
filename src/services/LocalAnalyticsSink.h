#pragma once
// The analytics of a desktop: each event is one JSON line appended to a file of the data folder,
// never sent anywhere. When the file passes its size it becomes the one older file (replacing
// the previous one) and a new file starts, so the two never hold much more than twice the size.
// The player's setting switches it off; it is read at each event.
#include <cstdint>
#include <functional>
#include <string>

#include "services/AnalyticsService.h"

namespace Engine {
class DataFolder;
class Log;
class Prefs;
}  // namespace Engine

namespace TarnwickGame {

class LocalAnalyticsSink : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* OLDER_FILE_NAME = "analytics.1.jsonl";
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 512 * 1024;

    // The prefs (may be null: always on) hold the player's switch; clock gives the seconds since
    // the epoch that each line carries (the system clock unless a test sets one).
    LocalAnalyticsSink(Engine::DataFolder& folder, Engine::Prefs* prefs, Engine::Log* log,
                       std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    // {"time":1766633000,"event":"NewGame","parameters":{"scenario":"...",...}}
    static std::string Line(long long time, const std::string& name,
                            const AnalyticsParameters& parameters);
    bool IsEnabled() const;

    std::function<long long()> clock;

private:
    void Rotate();

    Engine::DataFolder& folder_;
    Engine::Prefs* prefs_;
    Engine::Log* log_;
    std::uintmax_t maxBytes_;
};

}  // namespace TarnwickGame
