/*
 * Drives the trap scene for the tests: they set counters by their path, raise hours on the event
 * bus, and then read back the same counters, the overlay labels and the recorded events. Start-up
 * comes first and the record is cleared after it, so a test sees only the events it caused itself.
 * A kind of trap sits under one of two parents, in use or idle, and the helpers look it up anew on
 * each call instead of keeping a pointer.
 */
#pragma once
// The traps of tests/data/scenes/traps.jsonc played headless: game hours raised by hand, the
// trap events recorded, and helpers to read the action screen.
#include <string>

#include "actions/GenericActionHandler.h"
#include "core/GameDifficulty.h"
#include "engine/ui/Platform.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"
#include "wildlife/AIDirector.h"

namespace TrapTest {

class TrapScene {
public:
    explicit TrapScene(std::uint32_t seed = 7) : s("traps.jsonc", seed), recorder(s.ctx.Bus()) {
        for (const char* name : {"TrapWasTriggered", "CollectTrap", "TrapBreaks", "CraftedTrap"}) {
            recorder.Record(name);
        }
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        // The context takes over the platform and the pointer kept here only borrows it. It is
        // provided before Start, so it is already there when the scene starts up.
        platform = &s.ctx.Provide(std::make_unique<Engine::Platform>());
        s.Start({"StartedWalking"});
        recorder.Clear();
    }

    int Count(const std::string& path) { return s.Count(path); }
    void Set(const std::string& path, int count) { s.Counter(path)->SetRemainingCountTo(count); }
    int Item(const std::string& item) { return Count("Gear/Items/" + item); }
    int TrapHours() { return Count("Gear/Stats/Trap Hours"); }
    int Caught(const std::string& kind) { return Count("Systems/Traps/Caught/" + kind); }
    // One event for each hour, so hourly listeners run as often as in play; 0 raises nothing.
    void Hours(int hours) {
        for (int i = 0; i < hours; ++i) {
            s.ctx.Bus().Raise("HourPassed");
        }
    }
    // Late in the game on the hardest level, where the director may wreck collected traps.
    void LateGame(int level) {
        s.Get<TarnwickGame::GameDifficulty>("Systems/Difficulty")->SetCurrentDifficulty(level);
        Set("Gear/Stats/Days", 30);
    }
    // Where collecting looks for placed traps: "Snares" while some stand.
    bool InUse(const std::string& kind) {
        return s.scene->Find("Systems/Traps/InUse/" + kind) != nullptr;
    }
    // Tries the traps in use first and the idle ones after, so the same call works before any
    // stand and after a walk has emptied them.
    TarnwickGame::MultipleRemaining* Placed(const std::string& kind) {
        Engine::SceneObject* at = s.scene->Find("Systems/Traps/InUse/" + kind);
        if (!at) {
            at = s.At("Systems/Traps/Idle/" + kind);
        }
        return at ? at->GetComponent<TarnwickGame::MultipleRemaining>() : nullptr;
    }

    bool ActionShown() { return s.Shown("Overlays/ActionScreen/Action"); }
    const std::string& Title() { return s.Label("Overlays/ActionScreen/Action/Panel/Title"); }
    const std::string& Result() {
        return s.Label("Overlays/ActionScreen/Action/Panel/Result/Text");
    }
    bool FailShown() { return s.Shown("Overlays/ActionScreen/Fail"); }
    const std::string& FailText() { return s.Label("Overlays/ActionScreen/Fail/Panel/Text"); }
    bool NoticeShown() { return s.Shown("Overlays/ActionScreen/Notification"); }
    const std::string& Notice() { return s.Label("Overlays/ActionScreen/Notification/Panel/Text"); }
    // Adds up the minutes since the record was last cleared: arguments "60" and "30" give 90.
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

    // Must stay above the recorder, which is built on this scene's bus; members are constructed in
    // the order they are declared.
    OutcomesTest::PlayedScene s;
    TestSupport::EventRecorder recorder;
    Engine::Platform* platform = nullptr;  // counts the buzzes
};

}  // namespace TrapTest
