#pragma once
// What every way of running the tarnwick command shares: where the data and content live and how
// the random source is seeded.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Context.h"

namespace Tarnwick {

struct AppOptions {
    std::string dataDir;     // --data-dir, else TARNWICK_DATA_DIR, else the per-user folder
    std::string contentDir;  // --content; when empty, found as ContentLocator says
    std::optional<std::uint32_t> seed;  // --seed: replay a game exactly
    bool quiet = false;                 // no log lines on standard error
    bool throwawayData = false;  // a data folder nothing outlives (simulated games): unsynced

    std::string ResolvedDataDir() const;
    // Throws Engine::Error, naming the places looked at, when there is no content to be found.
    std::string ResolvedContentDir() const;
};

// A context with the data folder, stored preferences, the log file and every component type,
// ready for a scene to be loaded into it.
std::unique_ptr<Engine::Context> MakeGameContext(const AppOptions& options);

}  // namespace Tarnwick
