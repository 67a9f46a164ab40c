/*
 * Sets up a played camp scene for tests to inherit, with the event recorder listening before the
 * scene starts. A test sets item and stat counters, calls a handler found under "Systems/", then
 * reads the counters, the action screen and the recorded events. Counters carry over from one
 * action to the next within a test, and recorded events pile up until the recorder is cleared.
 */
#pragma once
// The camp's actions on the counters of tests/data/scenes/camp_actions.jsonc, with the raises
// the actions make recorded (which also answers them) and helpers to read the action screen.
#include <string>

#include "actions/ActionScreenReader.h"
#include "actions/GenericActionHandler.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"

namespace CampTest {

inline const char* const RECORDED[] = {"CollectWoodActionHappened",
                                       "CollectWoodActionInDarknessHappened",
                                       "CompletedHeavyWork",
                                       "FlashlightBatteriesDepleted",
                                       "BrokeAxe",
                                       "ShavedWood",
                                       "AchievementBoiledWater",
                                       "CampfireStoppedBurning",
                                       "StartedBuildingShelterComponent"};

class CampScene : public ActionTest::ActionScreenReader {
public:
    explicit CampScene(std::uint32_t seed = 7)
        : ActionScreenReader(s), s("camp_actions.jsonc", seed), recorder(s.ctx.Bus()) {
        for (const char* name : RECORDED) {
            recorder.Record(name);
        }
        // This event carries the minutes as its argument, so it needs the Int signature for
        // MinutesSpent to add them up.
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        s.Start({"UnlockAchievementNauseous", "HourPassed", "CraftingCompleted",
                 "UpdatedCurrentLocation", "EnteredCampsitePage"});
        // Drops whatever was raised during the start, so a test counts from zero.
        recorder.Clear();
    }

    int Item(const std::string& item) { return s.Count("Gear/Items/" + item); }
    int Stat(const std::string& stat) { return s.Count("Gear/Stats/" + stat); }
    void SetItem(const std::string& item, int count) { s.SetCount("Gear/Items/" + item, count); }
    void SetStat(const std::string& stat, int count) { s.SetCount("Gear/Stats/" + stat, count); }
    template <class T>
    T* System(const std::string& name) {
        return s.Get<T>("Systems/" + name);
    }

    // The minutes the action screen asked the clock for since the last Clear.
    int MinutesSpent() { return recorder.Total("DoingGenericAction"); }
    // Tests that act many times in a loop call this after each action, before the next one begins.
    void CloseScreens() {
        s.Get<TarnwickGame::GenericActionHandler>("Overlays/ActionScreen")->HideClickMask();
    }

    // The scene must stay declared before the recorder, which is built from the scene's bus and
    // has to be destroyed first.
    OutcomesTest::PlayedScene s;
    TestSupport::EventRecorder recorder;
};

}  // namespace CampTest
