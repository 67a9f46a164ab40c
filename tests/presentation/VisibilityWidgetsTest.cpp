// Which objects the visibility widgets show for the counts they read, one frame after a change.
#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/EventBus.h"
#include "presentation/ShowActionIfHasBuiltRaincatcher.h"
#include "presentation/ShowAfterEvent.h"
#include "presentation/ShowComponentBlueprint.h"
#include "presentation/ShowContainerDependingOnTinderMaterials.h"
#include "presentation/ShowContainerIfNotBuilt.h"
#include "presentation/ShowHanddrillHotCoalsOrKnife.h"
#include "presentation/ShowNotBuiltComponent.h"
#include "presentation/ShowProperHuntingAction.h"
#include "presentation/ShowTrapPlacing.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// Writes the count straight into the field, before the scene starts. The counter is returned so
// that a test can hand it to a widget and change it later.
MultipleRemaining* Counter(TestScene& t, const std::string& path, int count) {
    auto* c = t.Add<MultipleRemaining>(path);
    c->remainingMax = 100;
    c->remainingCount = count;
    return c;
}

// Hot coals come before the knife and the knife before the drill, and at most one object shows.
// Two coals beside a drill give the same result as one: any count above zero is enough.
TEST(ShowHanddrillHotCoalsOrKnife, ShowsOnlyTheFirstHeldInOrderOfPreference) {
    struct Case {
        int coals, knife, drill;
        bool coalsShown, knifeShown, drillShown;
    };
    for (const auto& c : {Case{1, 1, 1, true, false, false}, Case{0, 1, 1, false, true, false},
                          Case{0, 0, 1, false, false, true}, Case{0, 0, 0, false, false, false},
                          Case{2, 0, 1, true, false, false}}) {
        // Each case builds its own scene, so the same paths can be used again and the widget takes
        // its first view from the counts already in place.
        TestScene t;
        auto* w = t.Add<ShowHanddrillHotCoalsOrKnife>("Fire/Start");
        w->hotcoalsRemaining = Counter(t, "Gear/Coals", c.coals);
        w->outdoorknifeRemaining = Counter(t, "Gear/Knife", c.knife);
        w->handdrillRemaining = Counter(t, "Gear/Drill", c.drill);
        w->hotcoalsGo = t.Object("Fire/Start/Coals");
        w->outdoorknifeGo = t.Object("Fire/Start/Knife");
        w->handdrillGo = t.Object("Fire/Start/Drill");
        t.Start();
        // The three numbers run together in a failure message: 011 means no coals, a knife and a
        // drill.
        EXPECT_EQ(w->hotcoalsGo->ActiveSelf(), c.coalsShown) << c.coals << c.knife << c.drill;
        EXPECT_EQ(w->outdoorknifeGo->ActiveSelf(), c.knifeShown) << c.coals << c.knife << c.drill;
        EXPECT_EQ(w->handdrillGo->ActiveSelf(), c.drillShown) << c.coals << c.knife << c.drill;
    }
}

// Bait is judged before traps. With neither in the gear the no-bait notice shows and the no-trap
// one stays hidden; the no-trap notice needs bait without a trap.
TEST(ShowTrapPlacing, NoBaitNoticeOrPlacingByTrapsHeld) {
    struct Case {
        int traps, bait;
        bool place, noTrap, noBait;
    };
    for (const auto& c : {Case{1, 1, true, false, false}, Case{0, 1, false, true, false},
                          Case{1, 0, false, false, true}, Case{0, 0, false, false, true}}) {
        TestScene t;
        auto* w = t.Add<ShowTrapPlacing>("Traps");
        w->trapRemaining = Counter(t, "Gear/Trap", c.traps);
        w->baitRemaining = Counter(t, "Gear/Bait", c.bait);
        w->showWhenSomethingRemaining = t.Object("Traps/Place");
        w->showWhenNothingRemaining = t.Object("Traps/NoTrap");
        w->showNoBaitsRemaining = t.Object("Traps/NoBait");
        t.Start();
        EXPECT_EQ(w->showWhenSomethingRemaining->ActiveSelf(), c.place) << c.traps << c.bait;
        EXPECT_EQ(w->showWhenNothingRemaining->ActiveSelf(), c.noTrap) << c.traps << c.bait;
        EXPECT_EQ(w->showNoBaitsRemaining->ActiveSelf(), c.noBait) << c.traps << c.bait;
    }
}

// Either built counter hides both containers, whatever the gear holds: a tarp with a shelter built
// shows nothing, and so does a debris hut alone. Only while both are zero does the tarp count
// choose between building and the missing notice.
TEST(ShowContainerIfNotBuilt, NeitherOnceAShelterStands) {
    struct Case {
        int mustHave, built, debrisHut;
        bool first, second;
    };
    for (const auto& c : {Case{1, 0, 0, true, false}, Case{0, 0, 0, false, true},
                          Case{1, 1, 0, false, false}, Case{0, 0, 1, false, false}}) {
        TestScene t;
        auto* w = t.Add<ShowContainerIfNotBuilt>("Shelter");
        w->remainingMustHave = Counter(t, "Gear/Tarp", c.mustHave);
        w->hasBuilt = Counter(t, "Built/Shelter", c.built);
        w->hasBuiltDebrisHut = Counter(t, "Built/DebrisHut", c.debrisHut);
        w->showContainerWhenSomethingRemaining = t.Object("Shelter/Build");
        w->showContainerWhenNothingRemaining = t.Object("Shelter/Missing");
        t.Start();
        EXPECT_EQ(w->showContainerWhenSomethingRemaining->ActiveSelf(), c.first) << c.mustHave;
        EXPECT_EQ(w->showContainerWhenNothingRemaining->ActiveSelf(), c.second) << c.mustHave;
    }
}

// The last case decides the order of the two checks: the part can still be built by its count, but
// it has been built, so the blueprint hides.
TEST(ShowComponentBlueprint, ABuiltPartStaysHiddenWhateverCanBeBuilt) {
    struct Case {
        int canBeBuilt, built;
        bool shown;
    };
    for (const auto& c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}}) {
        TestScene t;
        auto* w = t.Add<ShowComponentBlueprint>("Shelter/Roof");
        w->canBeBuilt = Counter(t, "Can/Roof", c.canBeBuilt);
        w->hasBeenBuilt = Counter(t, "Built/Roof", c.built);
        w->componentBlueprint = t.Object("Shelter/Roof/Blueprint");
        t.Start();
        EXPECT_EQ(w->componentBlueprint->ActiveSelf(), c.shown) << c.canBeBuilt << c.built;
    }
}

// With the check on, the blueprint needs a part that can be built and is not built yet; once
// built, only the built part shows, even if the other count is zero. With the check off, the
// blueprint shows in both cases, so after building it stands beside the built part.
TEST(ShowNotBuiltComponent, BlueprintUntilBuiltThenTheBuiltPart) {
    struct Case {
        bool check;
        int canBeBuilt, built;
        bool blueprint, builtPart;
    };
    for (const auto& c : {Case{true, 1, 0, true, false}, Case{true, 0, 0, false, false},
                          Case{true, 1, 1, false, true}, Case{true, 0, 1, false, true},
                          Case{false, 0, 0, true, false}, Case{false, 0, 1, true, true}}) {
        TestScene t;
        auto* w = t.Add<ShowNotBuiltComponent>("Shelter/Wall");
        w->checkForCanBeBuilt = c.check;
        w->canBeBuilt = Counter(t, "Can/Wall", c.canBeBuilt);
        w->hasBeenBuilt = Counter(t, "Built/Wall", c.built);
        w->componentBlueprint = t.Object("Shelter/Wall/Blueprint");
        w->componentBuilt = t.Object("Shelter/Wall/Built");
        t.Start();
        // The flag prints as 1 or 0, so 10 here means that the check is on and the part cannot be
        // built.
        EXPECT_EQ(w->componentBlueprint->ActiveSelf(), c.blueprint) << c.check << c.canBeBuilt;
        EXPECT_EQ(w->componentBuilt->ActiveSelf(), c.builtPart) << c.check << c.built;
    }
}

// The fire's tools while there is tinder of either kind, a notice otherwise; shown as the counts
// change, and as enabled after changes made while disabled.
TEST(ShowContainerDependingOnTinderMaterials, ToolsWhileEitherTinderIsLeft) {
    struct Case {
        int tinder, tinderBall;
        bool tools;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{1, 0, true}, Case{0, 2, true}, Case{3, 1, true}}) {
        TestScene t;
        auto* w = t.Add<ShowContainerDependingOnTinderMaterials>("Fire/Tools");
        w->tinder = Counter(t, "Gear/Tinder", c.tinder);
        w->tinderBall = Counter(t, "Gear/Tinder Ball", c.tinderBall);
        w->showContainerWhenSomethingRemaining = t.Object("Fire/Tools/Buttons");
        w->showContainerWhenNothingRemaining = t.Object("Fire/Tools/No Tinder");
        t.Start();
        EXPECT_EQ(w->showContainerWhenSomethingRemaining->ActiveSelf(), c.tools) << c.tinder;
        EXPECT_EQ(w->showContainerWhenNothingRemaining->ActiveSelf(), !c.tools) << c.tinder;
    }
    // From here one running scene is kept and its counters change after the start. No frame is run
    // before the checks, so the widget must react to the change itself.
    TestScene t;
    auto* w = t.Add<ShowContainerDependingOnTinderMaterials>("Fire/Tools");
    w->tinder = Counter(t, "Gear/Tinder", 1);
    w->tinderBall = Counter(t, "Gear/Tinder Ball", 0);
    w->showContainerWhenSomethingRemaining = t.Object("Fire/Tools/Buttons");
    w->showContainerWhenNothingRemaining = t.Object("Fire/Tools/No Tinder");
    t.Start();
    // Takes the only tinder while there is no tinder ball, so both counts are zero and the tools
    // must go.
    w->tinder->ReduceRemainingCountBy(1);
    EXPECT_FALSE(w->showContainerWhenSomethingRemaining->ActiveSelf()) << "the last tinder used";
    w->tinderBall->IncreaseRemainingCountBy(1);
    EXPECT_TRUE(w->showContainerWhenSomethingRemaining->ActiveSelf()) << "a tinder ball made";
    w->SetEnabled(false);
    // Both counts are zero again, but the disabled widget must leave its objects as they were.
    w->tinderBall->ReduceRemainingCountBy(1);
    EXPECT_TRUE(w->showContainerWhenSomethingRemaining->ActiveSelf()) << "not followed while off";
    // No counter changes after this, so enabling has to read the counts afresh; waiting for the
    // next change would leave the tools on view without tinder.
    w->SetEnabled(true);
    EXPECT_FALSE(w->showContainerWhenSomethingRemaining->ActiveSelf());
    EXPECT_TRUE(w->showContainerWhenNothingRemaining->ActiveSelf());
}

// The pair follows the count in both directions: from 0 to 1 the build action gives way to
// collecting, and back at zero building is offered again.
TEST(ShowActionIfHasBuiltRaincatcher, BuildUntilOneStandsThenCollect) {
    TestScene t;
    auto* w = t.Add<ShowActionIfHasBuiltRaincatcher>("Shelter/Actions");
    w->raincatcher = Counter(t, "Gear/Raincatcher", 0);
    w->buildRaincatcherGO = t.Object("Shelter/Actions/Build");
    w->collectRainwaterGO = t.Object("Shelter/Actions/Collect");
    t.Start();
    EXPECT_TRUE(w->buildRaincatcherGO->ActiveSelf());
    EXPECT_FALSE(w->collectRainwaterGO->ActiveSelf());
    w->raincatcher->IncreaseRemainingCountBy(1);
    EXPECT_FALSE(w->buildRaincatcherGO->ActiveSelf());
    EXPECT_TRUE(w->collectRainwaterGO->ActiveSelf());
    w->raincatcher->ReduceRemainingCountToZero();
    EXPECT_TRUE(w->buildRaincatcherGO->ActiveSelf());
}

TEST(ShowProperHuntingAction, FindingTracksSwitchesToHuntingAndTravelBack) {
    TestScene t;
    // Counter and widget sit on the same object, and the widget is given no counter pointer,
    // unlike the counting widgets above.
    auto* tracks = Counter(t, "Hunt/Tracks", 0);
    auto* w = t.Add<ShowProperHuntingAction>("Hunt/Tracks");
    w->trackingGO = t.Object("Hunt/Track");
    w->huntingGO = t.Object("Hunt/Hunt");
    t.Start();
    // The test does not touch the count here: the event alone must bring it from 0 to 1 and swap
    // the two objects.
    t.Bus().Raise("FoundAnimalTracksBySearchingForThem");
    EXPECT_EQ(tracks->GetRemainingCount(), 1);
    EXPECT_FALSE(w->trackingGO->ActiveSelf());
    EXPECT_TRUE(w->huntingGO->ActiveSelf());
    tracks->remainingCount = 0;  // what the travel reset does
    // The count was written directly to the field, so this event is the occasion for the widget to
    // look at it again and return to tracking.
    t.Bus().Raise("StartedWalking");
    EXPECT_TRUE(w->trackingGO->ActiveSelf());
    EXPECT_FALSE(w->huntingGO->ActiveSelf());
    // Two tracks count like one. Loading has to show hunting at once, without any tracks being
    // found in this session.
    tracks->remainingCount = 2;
    t.Bus().Raise("LoadGame", 3);
    EXPECT_TRUE(w->huntingGO->ActiveSelf());
}

TEST(ShowAfterEvent, ShowsOnItsEventAndComplainsAboutThePlaceholderName) {
    TestScene t;
    auto* w = t.Add<ShowAfterEvent>("Hud/Wolf");
    w->eventName = "WolfSeen";
    w->objectToShow = t.Object("Hud/Wolf/Warning");
    // Hidden by hand, so that the event has something to change and the last check cannot pass on
    // an object that was visible all along.
    w->objectToShow->SetActive(false);
    // The event name is left at its default, which is the placeholder. The object to show is set,
    // so the name is the one thing this widget lacks.
    auto* unnamed = t.Add<ShowAfterEvent>("Hud/Forgotten");
    unnamed->objectToShow = t.Object("Hud/Forgotten/Box");
    t.Start();
    // An ASSERT, because the next line reads the first error and must not run on an empty list. A
    // size of exactly one also shows that the properly named widget raised no complaint.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Forgotten"), std::string::npos);
    t.Bus().Raise("WolfSeen");
    EXPECT_TRUE(w->objectToShow->ActiveSelf());
}

}  // namespace
