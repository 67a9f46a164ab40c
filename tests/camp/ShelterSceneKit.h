/*
 * Builds a fixture around a played scene: the constructor loads it, names the events to record,
 * starts it and then empties the record, so a test sees just what its own steps raise. Tests set
 * counters by path, call the builder, and read back the action screen's labels and the recorded
 * events. The scene is declared before the recorder because the recorder is built on the scene's
 * bus.
 */
#pragma once
// The shelter and rest actions on the counters of tests/data/scenes/shelter_actions.jsonc, with
// their raises recorded and helpers to read the action screen.
#include <string>

#include "actions/GenericActionHandler.h"
#include "camp/ShelterBuilder.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"

namespace ShelterTest {

using TarnwickGame::ShelterBuilder;

constexpr int DAY = 1000;  // daylight minutes left: above 720 is day
constexpr int NIGHT = 500;
constexpr int RESTED = 1000;
constexpr int TIRED = 200;  // at or below the energy's low value

class ShelterScene {
public:
    ShelterScene() : s("shelter_actions.jsonc"), recorder(s.ctx.Bus()) {
        for (const char* name : {"StartedBuildingShelterComponent", "UnlockAchievementRaincover",
                                 "StartedResting", "StartedRestingBriefly"}) {
            recorder.Record(name);
        }
        // This event carries its minutes as an int, which MinutesSpent later parses from the
        // recorded argument.
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        s.Start({"UnlockAchievementNauseous", "HourPassed", "StartedSleeping"});
        recorder.Clear();
    }
    int Stat(const std::string& stat) { return s.Count("Gear/Stats/" + stat); }
    void SetStat(const std::string& stat, int count) { s.SetCount("Gear/Stats/" + stat, count); }
    const std::string& Title() { return s.Label("Overlays/ActionScreen/Action/Panel/Title"); }
    const std::string& Result() {
        return s.Label("Overlays/ActionScreen/Action/Panel/Result/Text");
    }
    const std::string& Notice() { return s.Label("Overlays/ActionScreen/Notification/Panel/Text"); }
    // Adds up the actions recorded since the last clear, so two actions of 60 minutes give 120 and
    // none gives 0.
    int MinutesSpent() {
        int minutes = 0;
        for (const auto& e : recorder.Events()) {
            if (e.name == "DoingGenericAction") {
                minutes += std::stoi(e.argument);
            }
        }
        return minutes;
    }
    void CloseScreens() {
        s.Get<TarnwickGame::GenericActionHandler>("Overlays/ActionScreen")->HideClickMask();
    }
    ShelterBuilder* Builder() { return s.Get<ShelterBuilder>("Systems/Shelter"); }

    OutcomesTest::PlayedScene s;
    TestSupport::EventRecorder recorder;
};

}  // namespace ShelterTest
