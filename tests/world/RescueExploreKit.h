#pragma once
// The helicopter, exploring and foraging on the counters of tests/data/scenes/rescue_explore.jsonc,
// read through the camp's action-screen helpers: the raises the actions make recorded (which also
// answers them), the survivor placed at one of the two places, and the cut-scene panel.
#include <string>

#include "camp/CampSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "presentation/CutSceneHandler.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace WorldTest {

class RescueExploreScene : public CampTest::CampScene {
public:
    explicit RescueExploreScene(std::uint32_t seed = 7)
        : CampTest::CampScene(seed, "rescue_explore.jsonc") {
        for (const char* name : {"StartedExploringTheArea", "DidForageAction",
                                 "EventSurvivedGameByHelicopterRescue", "LitSignalFire"}) {
            recorder.Record(name);
        }
        auto* scenarios = s.Get<TarnwickGame::ScenarioHandler>("Systems/Scenarios");
        scenarios->currentScenario = scenarios->scenarios.front();
        StandAt("Clearing");
        recorder.Clear();
        // The travel controller and the scenario stand in for the real ones and miss what a walk
        // would need; only what the actions log from here on counts.
        s.errors.clear();
    }

    void StandAt(const std::string& place) {
        s.Get<TarnwickGame::MoveToLocationHandler>("Systems/Travel")
            ->SetCurrentLocation(s.Get<TarnwickGame::ScenarioLocation>("World/Woods/" + place));
    }

    TarnwickGame::CutSceneHandler* CutScene() {
        return s.Get<TarnwickGame::CutSceneHandler>("Overlays/CutScene");
    }
    Engine::AudioSource* HelicopterSound() { return s.Get<Engine::AudioSource>("Systems/Rescue"); }
};

}  // namespace WorldTest
