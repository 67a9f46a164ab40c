/*
 * Plays the items scene for tests as a fixture base: a test opens an item, presses its buttons and
 * reads back counters, labels and recorded raises. The recorder is attached to the scene's bus
 * before the scene starts. Opening an item clears the record, so later counts cover just what the
 * test does next. The readers turn short names into scene paths, such as an item under Gear/Items
 * or a button under the selected-item screen.
 */
#pragma once
// The items scene played headless, with the selected-item screen opened through the inventory
// entry's own button and the raises of item use recorded.
#include <string>

#include "inventory/InventoryItem.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"

namespace ItemTest {

inline const char* const RECORDED[] = {
    "ConsumedSomethingThatReducesThirst",
    "AteSpoiledFood",
    "DrinkingSpoiledWater",
    "closedSelectedInventoryItemScreen",
    "AfterInventoryActionCompleted",
    "InventoryRefreshCompleted",
    "AchievementAteUnknownMushrooms",
    "UnlockAchievementCrunchy",
    "DoingGenericAction",
};

class ItemScene {
public:
    ItemScene() : recorder(s.ctx.Bus()) {
        for (const char* name : RECORDED) {
            // The names are compared as std::string because == on two char pointers would compare
            // addresses. These two events carry a number, so they are recorded with the Int
            // signature; the others carry none.
            const bool withNumber = std::string(name) == "ConsumedSomethingThatReducesThirst" ||
                                    std::string(name) == "DoingGenericAction";
            recorder.Record(
                name, withNumber ? Engine::EventSignature::Int : Engine::EventSignature::None);
        }
        // The inventory, the achievements and the hourly rules answer these in the game.
        s.Start({"closedSelectedInventoryItemScreen", "AfterInventoryActionCompleted",
                 "InventoryRefreshCompleted", "AchievementAteUnknownMushrooms",
                 "UnlockAchievementCrunchy", "UnlockAchievementDisgusting",
                 "UnlockAchievementBerries", "UnlockAchievementNauseous", "HourPassed"});
    }

    // Opens an item the way the player does: the entry shows it and its button is pressed.
    void Open(const std::string& item) {
        // The entry must be filled with the item's counter before the press, since its button
        // opens the item it shows.
        s.Get<TarnwickGame::InventoryItem>("Inventory/Entry")
            ->Fill(s.Counter("Gear/Items/" + item));
        s.Press("Inventory/Entry");
        recorder.Clear();
    }
    void Press(const std::string& button) { s.Press("Overlays/SelectedItem/Screen/" + button); }
    bool ScreenShown() { return s.Shown("Overlays/SelectedItem/Screen"); }
    bool ButtonShown(const std::string& button) {
        return s.Shown("Overlays/SelectedItem/Screen/" + button);
    }
    const std::string& ScreenLabel(const std::string& label) {
        return s.Label("Overlays/SelectedItem/Screen/" + label);
    }
    int Item(const std::string& item) { return s.Count("Gear/Items/" + item); }
    int Stat(const std::string& stat) { return s.Count("Gear/Stats/" + stat); }
    const std::string& Notice() { return s.Label("Overlays/SmallNotification/Box/Text"); }
    bool ActionScreenShown() { return s.Shown("Overlays/ActionScreen/Action"); }
    const std::string& ActionTitle() { return s.Label("Overlays/ActionScreen/Action/Panel/Title"); }
    const std::string& ActionResult() {
        return s.Label("Overlays/ActionScreen/Action/Panel/Result/Text");
    }
    const std::string& Notification() {
        return s.Label("Overlays/ActionScreen/Notification/Panel/Text");
    }
    bool NotificationShown() { return s.Shown("Overlays/ActionScreen/Notification"); }

    // Declared before the recorder, which is built from this scene's bus and must be destroyed
    // first.
    OutcomesTest::PlayedScene s{"outcomes_items.jsonc"};
    TestSupport::EventRecorder recorder;
};

}  // namespace ItemTest
