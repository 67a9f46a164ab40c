/*
 * Drives one game context by hand: Press alternates between testing a button and running a frame,
 * and NewGame chains such presses from the boot scene to the first story line. The constructor
 * provides the SceneManager that NewGame later fetches from the context.
 */
#include "sim/SimSession.h"

#include "engine/Error.h"
#include "engine/SceneManager.h"

namespace TarnwickSim {

using Engine::Error;
using Engine::SceneManager;

namespace {
const char* const REPLACE_RUNNING_GAME = "Screens/ReplaceGame/Panel/Replace";
}

SimSession::SimSession(const SimGame::ContextFactory& factory, std::uint32_t seed,
                       const std::filesystem::path& dataDir, const std::string& contentDir)
    : context_(factory(seed, dataDir)),
      runner_(*context_, SimGame::FRAME_SECONDS),
      screen_(*context_) {
    context_->Provide(std::make_unique<SceneManager>(*context_, contentDir));
}

SimSession::~SimSession() {
    // Runs before the members are destroyed, so the scene is unloaded while the runner and the
    // screen still exist.
    context_->UnloadActiveScene();
}

bool SimSession::Press(const std::string& path) {
    // Tests before each frame, so a button already reachable costs no game time; waited counts
    // virtual seconds, not real ones.
    for (double waited = 0; waited < PATIENCE_SECONDS; waited += SimGame::FRAME_SECONDS) {
        if (screen_.IsClickable(path)) {
            screen_.Click(path);
            return true;
        }
        runner_.RunFrame();
    }
    return false;
}

void SimSession::NewGame(int scenario, int difficulty) {
    context_->Service<SceneManager>()->LoadScene("boot");
    // Each press has its own patience, so the six buttons together may take about 360 virtual
    // seconds.
    for (const std::string& path :
         {std::string("Screens/Home/Slots/Slot1"), std::string("Screens/Home/NewGame"),
          "Screens/Scenario/" + SimGame::ScenarioName(scenario),
          "Screens/Difficulty/" + SimGame::DifficultyName(difficulty),
          std::string("Screens/Gear/Start"), std::string("Overlays/CutScene/Panel/Continue")}) {
        if (!Press(path)) {
            throw Error("the main menu never offered " + path + " (in scene \"" +
                        screen_.SceneName() + "\")");
        }
        // A game already running in the slot is replaced, as the player asked for a new one.
        if (path == "Screens/Home/NewGame" && screen_.IsClickable(REPLACE_RUNNING_GAME)) {
            screen_.Click(REPLACE_RUNNING_GAME);
        }
    }
}

}  // namespace TarnwickSim
