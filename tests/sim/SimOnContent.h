#pragma once
// Whole games on the game's own content, each in a context of its own as the sim command makes.
#include "app/AppOptions.h"
#include "sim/SimGame.h"

namespace TestSupport {

inline std::unique_ptr<Engine::Context> SimGameContext(std::uint32_t seed,
                                                       const std::filesystem::path& dataDir) {
    Tarnwick::AppOptions options;
    options.dataDir = dataDir.string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    options.seed = seed;
    return Tarnwick::MakeGameContext(options);
}

inline TarnwickSim::SimGame SimGameOnContent() {
    return TarnwickSim::SimGame(SimGameContext, TARNWICK_CONTENT_DIR);
}

}  // namespace TestSupport
