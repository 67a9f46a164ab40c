/*
 * Runs the actions on one chosen inventory item and keeps its screen in step. OpenInventoryItem
 * has to come first: it caches the item's counter and capability components, and the actions work
 * on that cache. An action applies its effects, takes a unit off the counter where it consumes
 * one, then calls FinishAction, which closes the screen at zero and rewrites it otherwise. Both
 * outcomes raise an event, and closing raises one more, so listeners can recount space and update
 * the list.
 */
#include "inventory/InventoryItemSelectHandler.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "core/NameAndInformation.h"
#include "core/WidgetSupport.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "inventory/CanBeDisassembled.h"
#include "inventory/CanBeDrink.h"
#include "inventory/CanBeEaten.h"
#include "inventory/CanBeUsed.h"
#include "inventory/InventoryItem.h"
#include "presentation/SmallNotificationHandler.h"
#include "survival/Parasites.h"

namespace TarnwickGame {

using WidgetSupport::SetLabel;
using WidgetSupport::SetShown;

namespace {

struct EatingAchievement {
    const char* itemObjectName;
    const char* event;
};

// A row is matched by the exact name of the counter's scene object, not by the item name shown to
// the player. Reflect and ActionEat both loop over this table, so a new row is declared and
// checked without further changes.
constexpr EatingAchievement EATING_ACHIEVEMENTS[] = {
    {"未知蘑菇", "AchievementAteUnknownMushrooms"},
    {"蟋蟀", "UnlockAchievementCrunchy"},
    {"蛆虫", "UnlockAchievementDisgusting"},
    {"可食用浆果", "UnlockAchievementBerries"},
};

}  // namespace

void InventoryItemSelectHandler::Reflect(Engine::TypeInfo<InventoryItemSelectHandler>& type) {
    using H = InventoryItemSelectHandler;
    type.Field("selectedItem", &H::selectedItem)
        .Field("disassembleItem", &H::disassembleItem)
        .Field("smallNotificationHandler", &H::smallNotificationHandler)
        .Required()
        .Field("calories", &H::calories)
        .Required()
        .Field("selectedInventoryItemGO", &H::selectedInventoryItemGO)
        .Required()
        .Field("itemNameUI", &H::itemNameUI)
        .Field("itemDescriptionUI", &H::itemDescriptionUI)
        .Field("itemWeightUI", &H::itemWeightUI)
        .Field("itemRemainingUI", &H::itemRemainingUI)
        .Field("itemUseVerbUI", &H::itemUseVerbUI)
        .Field("eatButton", &H::eatButton)
        .Field("drinkButton", &H::drinkButton)
        .Field("disassembleButton", &H::disassembleButton)
        .Field("useButton", &H::useButton)
        .Field("throwAwayButton", &H::throwAwayButton)
        .Field("disassembleButtonText", &H::disassembleButtonText)
        .Field("disassembleToGetText", &H::disassembleToGetText)
        .Field("defaultDisassembleClip", &H::defaultDisassembleClip)
        .Method("OpenInventoryItem", &H::OpenInventoryItem)
        .Method("ActionEat", &H::ActionEat)
        .Method("ActionDrink", &H::ActionDrink)
        .Method("ActionUse", &H::ActionUse)
        .Method("ActionDisassemble", &H::ActionDisassemble)
        .Method("ActionThrowAway", &H::ActionThrowAway)
        .Method("CloseUI", &H::CloseUI)
        .Raises("ConsumedSomethingThatReducesThirst")
        .Raises("AteSpoiledFood")
        .Raises("DrinkingSpoiledWater")
        .Raises("closedSelectedInventoryItemScreen")
        .Raises("AfterInventoryActionCompleted")
        .Raises("InventoryRefreshCompleted");
    for (const auto& achievement : EATING_ACHIEVEMENTS) {
        type.Raises(achievement.event);
    }
}

void InventoryItemSelectHandler::Awake() {
    // These names are the ones Reflect declares as raised, so a rename has to be made in both
    // places.
    reducesThirstId = Bus().Intern("ConsumedSomethingThatReducesThirst");
    ateSpoiledFoodId = Bus().Intern("AteSpoiledFood");
    drinkingSpoiledWaterId = Bus().Intern("DrinkingSpoiledWater");
    closedScreenId = Bus().Intern("closedSelectedInventoryItemScreen");
    afterActionId = Bus().Intern("AfterInventoryActionCompleted");
    refreshCompletedId = Bus().Intern("InventoryRefreshCompleted");
    audioSource = GetComponent<Engine::AudioSource>();
    disassembleSource = audioSource;
    if (!eatButton || !drinkButton || !disassembleButton || !useButton) {
        Logger().Error("omg, these buttons cannot be null!", &Object());
    }
}

void InventoryItemSelectHandler::OpenInventoryItem(InventoryItem* item) {
    // The check comes before any field changes, so a bad entry leaves the earlier selection
    // intact.
    if (!item || !item->multipleRemaining) {
        throw Engine::Error(Object().Path() +
                            " was asked to open an inventory entry without an item");
    }
    selectedItem = item;
    selectedRemaining = item->multipleRemaining;
    Engine::SceneObject& itemObject = selectedRemaining->Object();
    // Each lookup overwrites the previous item's result, and null marks an action that this item
    // does not offer.
    canBeEaten = itemObject.GetComponent<CanBeEaten>();
    canBeDrink = itemObject.GetComponent<CanBeDrink>();
    canBeDisassembled = itemObject.GetComponent<CanBeDisassembled>();
    canBeUsed = itemObject.GetComponent<CanBeUsed>();
    hasParasites = itemObject.GetComponent<Parasites>();
    nameAndInformation = itemObject.GetComponent<NameAndInformation>();
    RefreshScreen();
    SetShown(selectedInventoryItemGO, true);
}

void InventoryItemSelectHandler::RefreshScreen() {
    if (!selectedRemaining) {
        return;
    }
    SetLabel(itemNameUI, selectedRemaining->GetItemName());
    std::string description = selectedRemaining->GetItemDescription();
    // The calories are appended to the item's own text: a value of 120 adds " 卡路里 120." at the
    // end.
    if (canBeEaten) {
        description += " 卡路里 " + std::to_string(canBeEaten->receiveCalories) + ".";
    } else if (canBeDrink) {
        description += " 卡路里 " + std::to_string(canBeDrink->receiveCalories) + ".";
    }
    SetLabel(itemDescriptionUI, description);
    SetLabel(itemRemainingUI, std::to_string(selectedRemaining->GetRemainingCount()) + " 剩下");
    SetLabel(itemWeightUI, std::to_string(selectedRemaining->GetTakesTotalSpace()));

    SetShown(eatButton, canBeEaten != nullptr);
    SetShown(drinkButton, canBeDrink != nullptr);
    SetShown(useButton, canBeUsed != nullptr);
    if (canBeUsed) {
        SetLabel(itemUseVerbUI, canBeUsed->useVerb);
    }
    SetShown(disassembleButton, canBeDisassembled != nullptr);
    if (canBeDisassembled) {
        SetLabel(disassembleButtonText, canBeDisassembled->disassembleVerb);
        SetLabel(disassembleToGetText, canBeDisassembled->GetProducesText());
    }
    SetShown(throwAwayButton, nameAndInformation && nameAndInformation->canBeThrownAway);
}

bool InventoryItemSelectHandler::HasSome() const {
    return selectedRemaining && selectedRemaining->GetRemainingCount() > 0;
}

// Needs a selection: selectedRemaining is dereferenced without a test, so callers check it first.
const std::string& InventoryItemSelectHandler::SelectedName() const {
    return selectedRemaining->GetItemName();
}

void InventoryItemSelectHandler::ActionEat() {
    if (!HasSome()) {
        return;
    }
    if (canBeEaten) {
        Notify("吃了 " + SelectedName());
        Play(canBeEaten->eatingClip);
        const std::string& objectName = selectedRemaining->Object().Name();
        for (const auto& achievement : EATING_ACHIEVEMENTS) {
            if (objectName == achievement.itemObjectName) {
                Bus().Raise(achievement.event);
            }
        }
        // Consume applies the effects only; the unit is removed on the next line, so spoiled food
        // is used up as well.
        Consume(ateSpoiledFoodId);
        selectedRemaining->ReduceRemainingCountBy(1);
        // Both the flag and the target counter have to be set before eating leaves something
        // behind, whereas ActionDrink needs the target alone.
        if (canBeEaten->producesGearAfterEating && canBeEaten->produceAfterEatingCompleted) {
            canBeEaten->produceAfterEatingCompleted->IncreaseRemainingCountBy(1);
        }
    }
    FinishAction();
}

void InventoryItemSelectHandler::ActionDrink() {
    if (!HasSome()) {
        return;
    }
    if (canBeDrink) {
        Notify("喝 " + SelectedName());
        Play(canBeDrink->drinkingClip);
        Consume(drinkingSpoiledWaterId);
        selectedRemaining->ReduceRemainingCountBy(1);
        if (canBeDrink->produceAfterDrinkingCompleted) {
            canBeDrink->produceAfterDrinkingCompleted->IncreaseRemainingCountBy(1);
        }
    }
    FinishAction();
}

// Rolls for parasites once per unit, and not at all for an item without a Parasites component. A
// hit raises the given event and ends the method, so that unit brings neither thirst relief nor
// calories.
void InventoryItemSelectHandler::Consume(Engine::EventId spoiledEvent) {
    if (hasParasites && hasParasites->RollContainsParasites()) {
        Bus().Raise(spoiledEvent);
        return;
    }
    // The effects follow the item's components, not the button pressed, so an item with both
    // canBeEaten and canBeDrink gives the amounts of both in one action.
    if (canBeEaten && canBeEaten->reduceThirstBy > 0) {
        Bus().Raise(reducesThirstId, canBeEaten->reduceThirstBy);
    }
    if (canBeDrink && canBeDrink->customHydrationValue > 0) {
        Bus().Raise(reducesThirstId, canBeDrink->customHydrationValue);
    }
    if (!calories) {
        throw Engine::Error(Object().Path() + " is missing calories");
    }
    if (canBeEaten) {
        calories->IncreaseRemainingCountBy(canBeEaten->receiveCalories);
    }
    if (canBeDrink) {
        calories->IncreaseRemainingCountBy(canBeDrink->receiveCalories);
    }
}

// Takes no unit itself: a change in the count comes from whoever answers the event, and
// FinishAction then reads the result.
void InventoryItemSelectHandler::ActionUse() {
    if (!HasSome()) {
        return;
    }
    if (canBeUsed) {
        // The use handler answers at once, so its counter changes are done when this returns.
        Bus().Raise(canBeUsed->eventToBroadcast);
    }
    FinishAction();
}

void InventoryItemSelectHandler::ActionDisassemble() {
    if (!HasSome() || !canBeDisassembled) {
        return;
    }
    if (disassembleSource) {
        // The item's own sound wins over the default one; with neither set, the item is taken
        // apart silently.
        const Engine::SoundRef& clip = canBeDisassembled->disassembleClip.IsSet()
                                           ? canBeDisassembled->disassembleClip
                                           : defaultDisassembleClip;
        if (clip.IsSet()) {
            disassembleSource->clip = clip;
            disassembleSource->Play();
        }
    }
    canBeDisassembled->Disassemble();
    Notify("得到了 " + canBeDisassembled->GetProducesText());
    selectedRemaining->ReduceRemainingCountBy(1);
    // Kept across FinishAction, which raises events, because showItemAfterDisassemble is still
    // needed after it.
    CanBeDisassembled* takenApart = canBeDisassembled;
    FinishAction();
    // When the last unit is gone, FinishAction has already closed the screen, so it is opened
    // again on what the item turned into. Starting from 3 units the count falls to 2, and the
    // screen stays on the same item.
    if (selectedRemaining->GetRemainingCount() < 1) {
        if (!disassembleItem || !takenApart->showItemAfterDisassemble) {
            Logger().Error("nothing to show after taking apart " + SelectedName(), &Object());
            return;
        }
        disassembleItem->Fill(takenApart->showItemAfterDisassemble);
        OpenInventoryItem(disassembleItem);
    }
}

void InventoryItemSelectHandler::ActionThrowAway() {
    if (!selectedRemaining) {
        return;
    }
    selectedRemaining->ReduceRemainingCountBy(1);
    FinishAction();
    // Closing the screen does not clear selectedRemaining, so the name can still be read after the
    // last unit is gone.
    Notify("扔掉 " + SelectedName());
}

// Needs a selection, and callers change the count first, since the new value decides: going from 1
// to 0 closes the screen, going from 3 to 2 rewrites it.
void InventoryItemSelectHandler::FinishAction() {
    if (selectedRemaining->GetRemainingCount() <= 0) {
        // The closing event goes out first: the entry pool listens to it and hides the entry that
        // ran out. The space recount listens to the event that follows.
        CloseUI();
        Bus().Raise(afterActionId);
    } else {
        RefreshScreen();
        // The entry pool does not listen to this event; its entry is brought up to date by the
        // closing event instead.
        Bus().Raise(refreshCompletedId);
    }
}

void InventoryItemSelectHandler::CloseUI() {
    SetShown(selectedInventoryItemGO, false);
    Bus().Raise(closedScreenId);
}

void InventoryItemSelectHandler::Notify(const std::string& message) {
    if (smallNotificationHandler) {
        smallNotificationHandler->Notify(message);
    }
}

// An unset clip leaves the source untouched, so a sound already playing is not cut off by an item
// without one.
void InventoryItemSelectHandler::Play(const Engine::SoundRef& clip) {
    if (audioSource && clip.IsSet()) {
        audioSource->clip = clip;
        audioSource->Play();
    }
}

}  // namespace TarnwickGame
