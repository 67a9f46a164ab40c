// The widgets that follow the current location (the wood and fishing actions), the carrying-space
// bar, and the extra line under the title.
#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "inventory/InventorySpaceHandler.h"
#include "inventory/InventoryTabHandler.h"
#include "presentation/ShowExtraInfo.h"
#include "presentation/ShowFishingActions.h"
#include "presentation/ShowGetWoodAction.h"
#include "presentation/ShowInventorySpaceBar.h"
#include "support/TestScene.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// A travel controller and two places, kept inactive so that only their fields count.
struct Places {
    TestScene t;
    MoveToLocationHandler* travel = nullptr;
    ScenarioLocation* woodsWithFish = nullptr;
    ScenarioLocation* bareRock = nullptr;

    Places() {
        // Done before anything is added below it, so the travel controller and the places never
        // start.
        t.Object("World")->SetActive(false);
        travel = t.Add<MoveToLocationHandler>("World/Travel");
        woodsWithFish = t.Add<ScenarioLocation>("World/Lake");
        woodsWithFish->getWoodAction = true;
        // One entry in this list is what makes the place count as having fish. The bare rock keeps
        // its list as it was created.
        woodsWithFish->animalsToFish = {t.Add<MultipleRemaining>("World/Lake/Pike")};
        bareRock = t.Add<ScenarioLocation>("World/Rock");
        bareRock->getWoodAction = false;
    }
    bool Shown(const char* path) { return t.Object(path)->ActiveSelf(); }
};

TEST(ShowGetWoodAction, DecidesOnEachArrivalAndLogsTheDecision) {
    Places p;
    auto* widget = p.t.Add<ShowGetWoodAction>("Ui/WoodRule");
    widget->go = p.t.Object("Ui/Actions/GetWood");
    widget->locationHandler = p.travel;
    p.t.Start();
    // The order goes hidden, shown, hidden, so the widget has to switch both ways and cannot pass
    // by keeping its first answer.
    const struct {
        ScenarioLocation* location;
        bool shown;
        const char* line;
    } arrivals[] = {{p.bareRock, false, "get wood - hiding/showing 'GetWood' to: false"},
                    {p.woodsWithFish, true, "get wood - hiding/showing 'GetWood' to: true"},
                    {p.bareRock, false, "get wood - hiding/showing 'GetWood' to: false"}};
    for (const auto& a : arrivals) {
        p.travel->SetCurrentLocation(a.location);
        // The location is set first and announced afterwards, since the widget reads it from the
        // travel controller when the event comes.
        p.t.Bus().Raise("CompletedPopulatingCurrentLocation");
        EXPECT_EQ(p.Shown("Ui/Actions/GetWood"), a.shown) << a.line;
        // The newest log entry must be the decision, so each arrival writes its own line, even the
        // third, which repeats the first. The quoted name is that of the object being switched.
        EXPECT_EQ(p.t.Logged().back().message, a.line);
    }
    // Between arrivals the action stays as decided, whatever the location says now.
    p.travel->SetCurrentLocation(p.woodsWithFish);
    // The current place now has wood, but no arrival was announced. Two frames show that the
    // widget does not look for itself in between.
    p.t.RunFrames(2);
    EXPECT_FALSE(p.Shown("Ui/Actions/GetWood"));
}

TEST(ShowFishingActions, ShownOnlyWhereThereIsFishAndNeverBeforeAnArrival) {
    Places p;
    auto* widget = p.t.Add<ShowFishingActions>("Ui/FishRule");
    widget->fishingActionsContainer = p.t.Object("Ui/Actions/Fishing");
    widget->locationHandler = p.travel;
    p.t.Start();
    const struct {
        ScenarioLocation* location;
        // The null location stands for the time before an arrival. It must hide the actions and,
        // as the last check of this test shows, do so without an error.
        bool shown;
    } cases[] = {{nullptr, false}, {p.woodsWithFish, true}, {p.bareRock, false}};
    for (const auto& c : cases) {
        p.travel->SetCurrentLocation(c.location);
        // Called directly and not through an event, so this test covers the decision alone.
        widget->UpdateFishingActionsUI();
        EXPECT_EQ(p.Shown("Ui/Actions/Fishing"), c.shown);
    }
    EXPECT_TRUE(p.t.Errors().empty());
}

TEST(LocationWidgets, MissingSettingsAreNamedAndNeverCrash) {
    Places p;
    p.t.Add<ShowGetWoodAction>("Ui/WoodRule");
    auto* fish = p.t.Add<ShowFishingActions>("Ui/FishRule");
    p.t.Start();
    p.t.Bus().Raise("CompletedPopulatingCurrentLocation", Engine::RaiseMode::ListenerOptional);
    // Called by hand so that the code that needs the missing settings runs, whatever the widget
    // does with the event.
    fish->UpdateFishingActionsUI();
    const auto errors = p.t.Errors();
    // All errors are joined into one text and searched for each field's name, so it does not
    // matter which widget reported it, when, or in what order.
    for (const char* setting : {"go", "locationHandler", "fishingActionsContainer"}) {
        EXPECT_NE(::testing::PrintToString(errors).find(setting), std::string::npos) << setting;
    }
}

// One item that takes a unit of space per piece, and a pouch that adds to the allowance of 6.
struct Pack {
    TestScene t;
    MultipleRemaining* stones = nullptr;
    MultipleRemaining* pouch = nullptr;
    InventorySpaceHandler* space = nullptr;
    ShowInventorySpaceBar* widget = nullptr;

    // Without the tab, allInventory stays unset and the space handler has no item list to count
    // from.
    explicit Pack(bool withTab = true) {
        stones = t.Add<MultipleRemaining>("Items/Stones");
        stones->allTab = true;
        stones->remainingMax = 100;
        stones->takesAdditionalSpacePerRemaining = 1;
        pouch = t.Add<MultipleRemaining>("Items/Pouch");
        pouch->allTab = true;
        // One pouch lifts the allowance from 6 to 8, as the cases with one pouch below rely on.
        pouch->increasesCarryingSpace = 2;
        auto* saved = t.Add<SaveDataArray>("Systems/Saved");
        // The tab reads its items from this list, so a counter that is not in it takes no space as
        // far as the bar is concerned.
        saved->saveDataArray = {stones, pouch};
        space = t.Add<InventorySpaceHandler>("Ui/Space");
        if (withTab) {
            auto* tab = t.Add<InventoryTabHandler>("Ui/All");
            tab->isAllTab = true;
            tab->remainingArray = saved;
            tab->inventoryItemSelectHandler = t.Object("Ui/Selected");
            space->allInventory = tab;
        }
        space->isCarryingTooMuchToTravelHandler = nullptr;
        widget = t.Add<ShowInventorySpaceBar>("Ui/Inventory/SpaceBar");
        widget->inventorySpaceHandler = space;
        widget->bar = t.Add<Engine::Image>("Ui/Inventory/SpaceBar/Fill");
        widget->usedMaxText = t.Add<Engine::Text>("Ui/Inventory/SpaceBar/Label");
        t.Start();
        if (withTab) {
            // The tab builds its list after the start, and the bar has nothing to count until
            // then.
            space->allInventory->Populate();
        }
    }
};

TEST(ShowInventorySpaceBar, UsedOverAllowedWithTheBarFullAtMostOnceOverloaded) {
    Pack p;
    // The fill is used over allowed: 6 of 8 is 0.75. Twelve stones against 6 would be 2.0, so the
    // fill stops at 1 while the text still tells the true 12.
    const struct {
        int stones, pouches;
        const char* text;
        float fill;
    } cases[] = {{0, 0, "0 / 6", 0.0f},
                 {3, 0, "3 / 6", 0.5f},
                 {6, 1, "6 / 8", 0.75f},
                 {8, 1, "8 / 8", 1.0f},
                 {12, 0, "12 / 6", 1.0f}};
    for (const auto& c : cases) {
        p.stones->SetRemainingCountTo(c.stones);
        p.pouch->SetRemainingCountTo(c.pouches);
        // Both counters change before a single frame, so one refresh must take in the used space
        // and the allowance together.
        p.t.RunFrames(1);
        EXPECT_EQ(p.widget->usedMaxText->GetText(), c.text);
        EXPECT_FLOAT_EQ(p.widget->bar->fillAmount, c.fill) << c.text;
    }
}

TEST(ShowInventorySpaceBar, RefreshesAsSoonAsTheInventoryOpens) {
    Pack p;
    p.t.Object("Ui/Inventory")->SetActive(false);
    // The count changes while the bar's parent is switched off, so the bar cannot have seen it in
    // a frame of its own.
    p.stones->SetRemainingCountTo(4);
    p.t.Object("Ui/Inventory")->SetActive(true);
    // No frame has run since the inventory was opened, so the refresh must happen while the bar is
    // being switched on. Otherwise the player would see the old numbers for a moment.
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "4 / 6");
}

// The bar counts again only after a listed counter changed: a counter listed later, by a new
// list, is followed too, and so is a new allowance.
TEST(ShowInventorySpaceBar, FollowsCountersListedLaterAndANewAllowance) {
    Pack p;
    auto* rope = p.t.Add<MultipleRemaining>("Items/Rope");
    rope->allTab = true;
    // A single rope takes 2 units, which sets it apart from the stones at 1 unit each.
    rope->takesSpace = 2;
    p.t.RunFrames(1);
    rope->SetRemainingCountTo(1);
    p.t.RunFrames(1);
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "0 / 6") << "not in the list yet";

    p.t.Object("Kept")->SetActive(false);  // set up before it first builds its list
    auto* more = p.t.Add<SaveDataArray>("Kept/More");
    more->saveDataArray = {p.stones, p.pouch, rope};
    p.space->allInventory->remainingArray = more;
    // Populate makes the tab take up the new list. The old items are in it too, so the rope is the
    // one difference.
    p.space->allInventory->Populate();
    p.t.RunFrames(1);
    // The rope's count has not changed since it was ignored above. The 2 comes from the new list
    // alone.
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "2 / 6");
    // Going back to zero proves that later changes of the new counter are followed, and not just
    // its value when it was listed.
    rope->ReduceRemainingCountToZero();
    p.t.RunFrames(1);
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "0 / 6");

    // No counter changes here, so the bar must also notice a new allowance by itself.
    p.space->initialAllowedCarrySpace = 9;
    p.t.RunFrames(1);
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "0 / 9");
}

TEST(ShowInventorySpaceBar, WithoutTheItemsTabItLeavesTheBarAloneAndNeverRepeatsTheError) {
    Pack p(false);
    // Errors from the start are kept for comparison. The same list after five frames means that
    // the missing tab is not reported again in each frame.
    const auto atStart = p.t.Errors();
    p.t.RunFrames(5);
    EXPECT_EQ(p.t.Errors(), atStart);
    EXPECT_EQ(p.widget->usedMaxText->GetText(), "");
}

// Whether a profile is registered, and the text expected once the scenario is set up.
struct ExtraInfoCase {
    bool profileExists;
    const char* text;
};

TEST(ShowExtraInfo, EmptyWithAProfileElseTheWarningOnceTheScenarioIsSetUp) {
    for (const auto& c : {ExtraInfoCase{true, ""}, ExtraInfoCase{false, "(无法加载玩家信息)"}}) {
        TestScene t;
        t.Object("Kept")->SetActive(false);
        auto* profile = t.Add<PlayerProfile>("Kept/Profile");
        if (c.profileExists) {
            // The profile component exists in both cases. What the widget goes by is whether it is
            // registered as the instance.
            t.Ctx().Instance<PlayerProfile>() = profile;
        }
        auto* widget = t.Add<ShowExtraInfo>("Hud/Title/Extra");
        widget->extraInfoText = t.Add<Engine::Text>("Hud/Title/Extra");
        // A marker text: it must survive the start and give way at the event, even when the new
        // text is empty.
        widget->extraInfoText->text = "before";
        t.Start();
        EXPECT_EQ(widget->extraInfoText->GetText(), "before");
        t.Bus().Raise("CompletedScenarioSetup");
        EXPECT_EQ(widget->extraInfoText->GetText(), c.text);
        // Takes the profile out again before the scene that holds it is torn down.
        t.Ctx().Instance<PlayerProfile>() = nullptr;
    }
}

}  // namespace
