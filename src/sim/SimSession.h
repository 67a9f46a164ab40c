#pragma once
// One game context driven by hand on a virtual clock: the main menu's buttons pressed one by one
// up to the first story line of a new game, then as much idle time as asked for. For benchmarks
// and tests that time or compare parts of a game rather than play it whole.
#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessRunner.h"
#include "engine/Context.h"
#include "sim/SimGame.h"
#include "sim/SimScreen.h"

namespace TarnwickSim {

class SimSession {
public:
    // Long enough for the slowest story line to be told before its button shows.
    static constexpr double PATIENCE_SECONDS = 60;

    // The context comes from the factory with this seed and data folder; the session adds the
    // scene manager for the content folder.
    SimSession(const SimGame::ContextFactory& factory, std::uint32_t seed,
               const std::filesystem::path& dataDir, const std::string& contentDir);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Clicks the button once a click reaches it, running short frames meanwhile; false when it
    // is not offered within PATIENCE_SECONDS.
    bool Press(const std::string& path);
    // From the first scene through slot 1, the wilderness and the level to the first story line
    // of the new game; throws Engine::Error naming the button that never came.
    void NewGame(int scenario, int difficulty);

    Engine::Context& Ctx() { return *context_; }
    Engine::HeadlessRunner& Runner() { return runner_; }
    SimScreen& Screen() { return screen_; }

private:
    std::unique_ptr<Engine::Context> context_;
    Engine::HeadlessRunner runner_;
    SimScreen screen_;
};

}  // namespace TarnwickSim
