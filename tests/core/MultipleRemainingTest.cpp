/*
 * Pins down a counter that keeps a count within bounds, raises named events as it fills or
 * empties, and moves its own object between two containers. Most tests go through CounterFixture:
 * set switches and containers, attach listeners with WitnessEvent, call Start, then change the
 * count. CountWitness writes down the count it finds when an event arrives, which shows whether
 * the event came before the change, after it, or before the clamp. The later tests cover space and
 * weight figures, thresholds, names, inventory tab checks and the watchers told of each change.
 */
#include "core/MultipleRemaining.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CounterWatch.h"
#include "core/NameAndInformation.h"
#include "engine/Error.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::MultipleRemaining;
using TestSupport::EventRecorder;
using TestSupport::TestScene;

// Answers a counter event by writing down what the counter held at that moment.
class CountWitness : public Engine::Component {
public:
    // Not owned, and read without a null check, so it must be set before the first event arrives.
    MultipleRemaining* counter = nullptr;
    std::vector<int> seen;
    std::optional<int> setCountTo;  // a listener that changes the counter it hears about

    // The count is recorded before setCountTo is applied, so seen holds what the event found and
    // not what the listener left. The write goes straight to the field, so the listener does not
    // start a second change from inside the first.
    void Heard() {
        seen.push_back(counter->GetRemainingCount());
        if (setCountTo) {
            counter->remainingCount = *setCountTo;
        }
    }
};

// A counter with both containers, its events named "ZeroToMore", "LastOne" and "Moved", and a
// witness listening to each switched-on event.
struct CounterFixture {
    TestScene t;
    MultipleRemaining* counter = nullptr;
    CountWitness* witness = nullptr;

    // The item starts under Held, but the two containers are not wired to the counter until
    // UseContainers is called. Events get their names here while their switches are left to each
    // test.
    explicit CounterFixture(int count, int max = 10) {
        t.Object("Empty");
        t.Object("Held");
        counter = t.Add<MultipleRemaining>("Held/Item");
        counter->remainingCount = count;
        counter->remainingMax = max;
        counter->NotifyAfterIncreaseFromZeroToMoreEvent = "ZeroToMore";
        counter->notifyAfterUsesLastOneEvent = "LastOne";
        counter->NotifyAfterParentUpdateEvent = "Moved";
        witness = t.Add<CountWitness>("Witness");
        witness->counter = counter;
    }
    // Every event name leads to the same Heard, so seen mixes all events in order of arrival and
    // does not tell which event gave which count.
    void WitnessEvent(const char* name) { t.Bus().Listen(name, witness, &CountWitness::Heard); }
    // Must run after the constructor has made both objects; the same path then gives back the same
    // object, which is why tests can compare parents with f.t.Object.
    void UseContainers() {
        counter->parentAfterIncrease = t.Object("Held");
        counter->parentAfterLastRemainingUsed = t.Object("Empty");
    }
};

// The two Saw lists hold the counts listeners read when their event came; an empty list means the
// event must not be raised. The expected value is the final count, after clamping.
struct IncreaseCase {
    const char* what;
    int count;
    int max;
    int modifier;
    bool zeroToMore;
    bool lastOne;
    int expected;
    std::vector<int> zeroToMoreSaw;
    std::vector<int> lastOneSaw;
};

class Increase : public testing::TestWithParam<IncreaseCase> {};

// The zero-to-more event is raised before the addition and the last-one event after it, but ahead
// of the clamp. From 2 with a modifier of -5 the last-one listener reads -3, and the count then
// ends at 0. From 0 with 15 the zero-to-more listener reads 0, and the count ends at the maximum
// of 10.
TEST_P(Increase, RaisesAroundTheChangeAndClampsLast) {
    const auto& c = GetParam();
    CounterFixture f(c.count, c.max);
    f.counter->NotifyAfterIncreaseFromZeroToMore = c.zeroToMore;
    f.counter->notifyAfterUsesLastOne = c.lastOne;
    f.WitnessEvent("ZeroToMore");
    f.WitnessEvent("LastOne");
    f.t.Start();
    f.counter->IncreaseRemainingCountBy(c.modifier);
    EXPECT_EQ(f.counter->GetRemainingCount(), c.expected);
    // The witness keeps a single list, so the two expected lists are joined in the order the
    // events would be raised.
    std::vector<int> expectedSeen = c.zeroToMoreSaw;
    expectedSeen.insert(expectedSeen.end(), c.lastOneSaw.begin(), c.lastOneSaw.end());
    EXPECT_EQ(f.witness->seen, expectedSeen);
}

// The last-one event needs a counter that held something: 0 with -5 ends at 0 in silence.
// Zero-to-more needs a real increase, so a modifier of 0 raises nothing. The floor wins over a
// negative maximum: 5 + 1 with a maximum of -2 gives 0, not -2. A count already too high is
// brought down even by an increase: 14 + 1 gives 10.
INSTANTIATE_TEST_SUITE_P(
    MultipleRemaining, Increase,
    testing::Values(
        IncreaseCase{"FromZeroPastMaxWithoutEvent", 0, 10, 15, false, false, 10, {}, {}},
        IncreaseCase{"FromZeroPastMaxWithEvent", 0, 10, 15, true, false, 10, {0}, {}},
        IncreaseCase{"ZeroToMoreSeesZero", 0, 10, 3, true, true, 3, {0}, {}},
        IncreaseCase{"LastOneSeesUnclampedNegative", 2, 10, -5, false, true, 0, {}, {-3}},
        IncreaseCase{"LastOneAtExactlyZero", 2, 10, -2, false, true, 0, {}, {0}},
        IncreaseCase{"EmptyCounterGoingNegativeRaisesNothing", 0, 10, -5, true, true, 0, {}, {}},
        IncreaseCase{"NotEmptiedRaisesNothing", 5, 10, -4, true, true, 1, {}, {}},
        IncreaseCase{"ZeroModifierOnEmptyRaisesNothing", 0, 10, 0, true, true, 0, {}, {}},
        IncreaseCase{"NegativeMaxClampsToZero", 5, -2, 1, false, false, 0, {}, {}},
        IncreaseCase{"AboveMaxAlreadyComesDown", 14, 10, 1, false, false, 10, {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// No maximum is given here, so the fixture's default of 10 applies to each case.
struct ReduceCase {
    const char* what;
    int count;
    int value;
    int expected;
    std::vector<int> lastOneSaw;
};

class Reduce : public testing::TestWithParam<ReduceCase> {};

// Unlike an increase by a negative number, a reduction applies the floor before it raises the
// event. Taking 5 from 2 therefore shows listeners 0 and not -3.
TEST_P(Reduce, FloorsAtZeroAndAnnouncesTheLastOne) {
    const auto& c = GetParam();
    CounterFixture f(c.count);
    f.counter->notifyAfterUsesLastOne = true;
    f.WitnessEvent("LastOne");
    f.t.Start();
    f.counter->ReduceRemainingCountBy(c.value);
    EXPECT_EQ(f.counter->GetRemainingCount(), c.expected);
    EXPECT_EQ(f.witness->seen, c.lastOneSaw);
}

// A reduction applies the floor but not the maximum, so taking -3 from 10 gives 13. A count of -4
// is not treated as empty: taking 1 ends at 0 and still raises the event, while a count of exactly
// 0 raises nothing.
INSTANTIATE_TEST_SUITE_P(MultipleRemaining, Reduce,
                         testing::Values(ReduceCase{"ExactlyToZero", 2, 2, 0, {0}},
                                         ReduceCase{"PastZeroListenersSeeZero", 2, 5, 0, {0}},
                                         ReduceCase{"AlreadyEmptyRaisesNothing", 0, 1, 0, {}},
                                         ReduceCase{"NotEmptied", 5, 1, 4, {}},
                                         ReduceCase{"NegativeValueHasNoUpperClamp", 10, -3, 13, {}},
                                         ReduceCase{"NegativeCountRaises", -4, 1, 0, {0}}),
                         [](const auto& info) { return std::string(info.param.what); });

// The first call takes 2 to 0 and raises the event. The two calls after it start from 0, so a
// listener is not told again about a counter that is already empty.
TEST(MultipleRemaining, ReducingTwiceAnnouncesTheLastOneOnce) {
    CounterFixture f(2);
    f.counter->notifyAfterUsesLastOne = true;
    f.WitnessEvent("LastOne");
    f.t.Start();
    f.counter->ReduceRemainingCountBy(2);
    f.counter->ReduceRemainingCountBy(1);
    f.counter->ReduceRemainingCountByOne();
    EXPECT_EQ(f.witness->seen, (std::vector<int>{0}));
}

// The last-one event may go unheard, whereas zero-to-more and parent-update throw when nobody
// listens. With no listener the change still runs to its end, including the move to Empty.
TEST(MultipleRemaining, TheLastOneEventNeedsNoListener) {
    CounterFixture f(1);
    f.counter->notifyAfterUsesLastOne = true;
    f.UseContainers();
    f.t.Start();
    f.counter->ReduceRemainingCountByOne();
    EXPECT_EQ(f.counter->GetRemainingCount(), 0);
    EXPECT_EQ(f.counter->Object().Parent(), f.t.Object("Empty"));
}

// Setting a count applies the maximum but no floor: 12 becomes 10, while -4 stays -4. Going from 0
// to 7 or from 3 to 0 would raise an event through the increase or reduce methods, but is silent
// here.
TEST(MultipleRemaining, SettersRestoreWithoutEventsOrFloor) {
    struct Case {
        int count;
        int set;
        int expected;
    };
    for (Case c : {Case{5, -4, -4}, Case{5, 12, 10}, Case{0, 7, 7}, Case{3, 0, 0}}) {
        CounterFixture f(c.count);
        f.counter->NotifyAfterIncreaseFromZeroToMore = true;
        f.counter->notifyAfterUsesLastOne = true;
        f.WitnessEvent("ZeroToMore");
        f.WitnessEvent("LastOne");
        f.t.Start();
        f.counter->SetRemainingCountTo(c.set);
        EXPECT_EQ(f.counter->GetRemainingCount(), c.expected) << c.set;
        EXPECT_TRUE(f.witness->seen.empty()) << c.set;
    }
    // Reducing to zero is silent too, although taking 6 from 6 with ReduceRemainingCountBy would
    // raise the last-one event.
    CounterFixture f(6);
    f.counter->notifyAfterUsesLastOne = true;
    f.WitnessEvent("LastOne");
    f.t.Start();
    f.counter->ReduceRemainingCountToZero();
    EXPECT_EQ(f.counter->GetRemainingCount(), 0);
    EXPECT_TRUE(f.witness->seen.empty());
}

// At -4 both queries answer yes, so neither may be used as the negation of the other.
TEST(MultipleRemaining, ANegativeRestoredCountStillCountsAsSomething) {
    CounterFixture f(0);
    f.t.Start();
    f.counter->SetRemainingCountTo(-4);
    EXPECT_TRUE(f.counter->HasOneOrMoreRemaining());
    EXPECT_TRUE(f.counter->HasNothingRemaining());
    // Increasing from there is not an increase from zero: it adds and clamps.
    f.counter->IncreaseRemainingCountBy(2);
    // -4 + 2 is -2, which the floor raises to 0.
    EXPECT_EQ(f.counter->GetRemainingCount(), 0);
}

// A count of 7 has to follow a maximum of 3, so the counter updates its parent and the listener
// already reads 3. A count of 2 fits under the new maximum, so just the maximum changes and no
// move is announced.
TEST(MultipleRemaining, LoweringTheMaximumMovesOnlyWhenTheCountMustFollow) {
    CounterFixture high(7);
    high.UseContainers();
    high.counter->NotifyAfterParentUpdate = true;
    high.WitnessEvent("Moved");
    high.t.Start();
    high.counter->SetMaxRemainingCountTo(3);
    EXPECT_EQ(high.counter->GetRemainingCount(), 3);
    EXPECT_EQ(high.counter->GetRemainingMax(), 3);
    EXPECT_EQ(high.witness->seen, (std::vector<int>{3}));

    CounterFixture low(2);
    low.UseContainers();
    low.counter->NotifyAfterParentUpdate = true;
    low.WitnessEvent("Moved");
    low.t.Start();
    low.counter->SetMaxRemainingCountTo(3);
    EXPECT_EQ(low.counter->GetRemainingCount(), 2);
    EXPECT_EQ(low.counter->GetRemainingMax(), 3);
    EXPECT_TRUE(low.witness->seen.empty());
}

// The event goes out before the addition, so the sum must use the count as it stands after the
// listeners ran. A value saved beforehand would give 3 here and lose the listener's 4.
TEST(MultipleRemaining, AZeroToMoreListenerMayChangeTheCounterFirst) {
    CounterFixture f(0);
    f.counter->NotifyAfterIncreaseFromZeroToMore = true;
    f.counter->notifyAfterUsesLastOne = true;
    f.WitnessEvent("ZeroToMore");
    f.WitnessEvent("LastOne");
    f.witness->setCountTo = 4;
    f.t.Start();
    // The addition starts from what the listener left: 4 + 3.
    f.counter->IncreaseRemainingCountBy(3);
    EXPECT_EQ(f.counter->GetRemainingCount(), 7);
    EXPECT_EQ(f.witness->seen, (std::vector<int>{0}));
}

// Called directly, this method looks at the switch and not at the count: it raises the event at 5
// and leaves the count as it was.
TEST(MultipleRemaining, NotifyIncreasedFromZeroToMoreRaisesOnlyWhenSwitchedOn) {
    CounterFixture f(5);
    f.WitnessEvent("ZeroToMore");
    f.t.Start();
    f.counter->NotifyIncreasedFromZeroToMore();
    EXPECT_TRUE(f.witness->seen.empty());
    f.counter->NotifyAfterIncreaseFromZeroToMore = true;
    f.counter->NotifyIncreasedFromZeroToMore();
    EXPECT_EQ(f.witness->seen, (std::vector<int>{5}));
    EXPECT_EQ(f.counter->GetRemainingCount(), 5);
}

// A required event without a listener throws out of the method that raised it, and nothing done
// before that point is undone. How much of the change has happened therefore depends on where the
// event sits in the sequence.
TEST(MultipleRemaining, AnUnansweredRequiredEventEndsTheChangeWhereItStands) {
    {
        // Zero-to-more comes first: the count has not changed yet.
        CounterFixture f(0);
        f.counter->NotifyAfterIncreaseFromZeroToMore = true;
        f.UseContainers();
        f.t.Start();
        try {
            f.counter->IncreaseRemainingCountBy(3);
            ADD_FAILURE() << "no error";
        } catch (const Engine::Error& e) {
            EXPECT_STREQ(e.what(), "Broadcasting message ZeroToMore but no listener found.");
        }
        EXPECT_EQ(f.counter->GetRemainingCount(), 0);
        EXPECT_EQ(f.counter->Object().Parent(), f.t.Object("Held"));
    }
    {
        // The parent-update event comes after the move.
        CounterFixture f(1);
        f.counter->NotifyAfterParentUpdate = true;
        f.UseContainers();
        f.t.Start();
        // Both the new count and the new parent are in place before the throw, as the two checks
        // below show.
        EXPECT_THROW(f.counter->ReduceRemainingCountByOne(), Engine::Error);
        EXPECT_EQ(f.counter->GetRemainingCount(), 0);
        EXPECT_EQ(f.counter->Object().Parent(), f.t.Object("Empty"));
    }
}

// The same impossible move is tried by way of an increase and by way of SetupParent, and the
// error's opening words tell the two apart. The count is written before the move, so it stays at 2
// after the failure.
TEST(MultipleRemaining, AFailedMoveNamesTheCounterAndTheReason) {
    struct Case {
        bool setup;
        const char* prefix;
    };
    for (Case c : {Case{false, "Item UpdateParent() failed - SetParent problem: "},
                   Case{true, "Item SetupParent() failed - SetParent problem: "}}) {
        CounterFixture f(0);
        // Both containers have to be set, or no move would be tried and no error raised.
        f.counter->parentAfterLastRemainingUsed = f.t.Object("Empty");
        // A container inside the counter's own object cannot take it.
        f.counter->parentAfterIncrease = f.t.Object("Held/Item/Inside");
        f.t.Start();
        try {
            if (c.setup) {
                // SetupParent chooses the container from the count, so a count above zero sends it
                // to the one that cannot take the item.
                f.counter->remainingCount = 2;
                f.counter->SetupParent();
            } else {
                f.counter->IncreaseRemainingCountBy(2);
            }
            ADD_FAILURE() << "no error";
        } catch (const Engine::Error& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this a test for a prefix.
            EXPECT_EQ(message.rfind(c.prefix, 0), 0u) << message;
            EXPECT_GT(message.size(), std::string(c.prefix).size()) << "no reason given";
        }
        EXPECT_EQ(f.counter->GetRemainingCount(), 2);
    }
}

}  // namespace

namespace {

// Which containers a case wires up: two different ones, Held in both places, or one of the two
// left null.
enum class Containers { Both, Same, NoIncrease, NoEmpty };

// A move needs both containers set and different from each other. In every other arrangement the
// item stays under Start and no event is raised, although the count changes all the same.
TEST(MultipleRemaining, MovesOnlyBetweenTwoDifferentContainers) {
    struct Case {
        Containers containers;
        int count;
        int change;
        const char* parentAfter;
        int movedEvents;
    };
    for (Case c :
         {Case{Containers::Both, 0, 2, "Held", 1}, Case{Containers::Both, 2, -2, "Empty", 1},
          // Already in place: the move still runs and is still announced.
          Case{Containers::Both, 2, 1, "Held", 1}, Case{Containers::Same, 2, -2, "Start", 0},
          Case{Containers::NoIncrease, 2, -2, "Start", 0},
          Case{Containers::NoEmpty, 0, 2, "Start", 0}}) {
        TestScene t;
        auto* counter = t.Add<MultipleRemaining>("Start/Item");
        counter->remainingCount = c.count;
        counter->NotifyAfterParentUpdate = true;
        counter->NotifyAfterParentUpdateEvent = "Moved";
        EventRecorder events(t.Bus());
        events.Record("Moved");
        auto* held = t.Object("Held");
        auto* empty = t.Object("Empty");
        counter->parentAfterIncrease = c.containers == Containers::NoIncrease ? nullptr : held;
        counter->parentAfterLastRemainingUsed = c.containers == Containers::Same      ? held
                                                : c.containers == Containers::NoEmpty ? nullptr
                                                                                      : empty;
        // A counter that starts with something in it begins where an increase would have put it.
        // That lets the case going from 2 to 3 ask for a move into the parent it already has.
        if (c.count > 0 && c.containers == Containers::Both) {
            counter->Object().SetParent(held);
        }
        t.Start();
        counter->IncreaseRemainingCountBy(c.change);
        EXPECT_EQ(counter->Object().Parent()->Name(), c.parentAfter)
            << static_cast<int>(c.containers) << " " << c.count << c.change;
        EXPECT_EQ(events.Count("Moved"), c.movedEvents) << static_cast<int>(c.containers);
    }
}

// SetupParent asks for local placement, passing false, and stays silent even with the
// parent-update event switched on. A move caused by a count change keeps the world placement,
// passing true, and announces itself.
TEST(MultipleRemaining, SetupParentTakesLocalPlacementAndRaisesNothing) {
    // Records how each move asked to be placed.
    class Placement : public Engine::Component {
    public:
        std::vector<bool> keptWorld;
        void OnParentChanged(Engine::SceneObject*, bool keepWorldPlacement) override {
            keptWorld.push_back(keepWorldPlacement);
        }
    };
    CounterFixture f(3);
    f.UseContainers();
    f.counter->NotifyAfterParentUpdate = true;
    f.WitnessEvent("Moved");
    // Sits on the counter's own object so that it is told of that object's moves.
    auto* placement = f.counter->Object().AddComponent<Placement>();
    // Puts the item in the wrong container for a count of 3, so SetupParent has a real move to
    // make.
    f.counter->Object().SetParent(f.t.Object("Empty"));
    // Drops anything recorded by the move above, leaving just the two moves under test.
    placement->keptWorld.clear();
    f.t.Start();
    f.counter->SetupParent();
    EXPECT_EQ(f.counter->Object().Parent(), f.t.Object("Held"));
    EXPECT_TRUE(f.witness->seen.empty());
    f.counter->ReduceRemainingCountBy(3);
    EXPECT_EQ(f.counter->Object().Parent(), f.t.Object("Empty"));
    EXPECT_EQ(placement->keptWorld, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.witness->seen, (std::vector<int>{0}));
}

// Total space is the base, plus the per-unit figure times the count, plus the per-three figure for
// each full group of three. With base 1 and 1 per three, counts 0 to 2 take 1, 3 to 5 take 2, and
// 6 takes 3; the base counts even at 0.
TEST(MultipleRemaining, CarryingSpaceOfTheStack) {
    CounterFixture f(0);
    f.t.Start();
    f.counter->takesSpace = 1;
    f.counter->takesAdditionalSpacePerRemainingThree = 1;
    const std::vector<int> expected{1, 1, 1, 2, 2, 2, 3};
    for (int n = 0; n <= 6; ++n) {
        f.counter->remainingCount = n;
        EXPECT_EQ(f.counter->GetWeight(), expected[n]) << n;
        EXPECT_EQ(f.counter->GetTakesTotalSpace(), expected[n]) << n;
    }
    // For base 2, 1 per unit, 5 per three and a count of 3, the weight is 2 + 3 + 5 = 10, and one
    // item weighs 2 + 1 = 3. Negative totals become 0, as with -5 + 2. Totals too large for an int
    // stop at 2147483647 instead of wrapping round.
    struct Case {
        int base, perUnit, perThree, count, weight, weightOfOne;
    };
    for (Case c : {Case{1, 0, 1, 7, 3, 1}, Case{0, 2, 0, 4, 8, 2}, Case{2, 1, 5, 3, 10, 3},
                   Case{-5, 1, 0, 2, 0, 0}, Case{0, 0, 2, -1, 0, 0}, Case{0, 1, 3, 0, 0, 1},
                   // Design-time figures so big their product overflows 32 bits.
                   Case{0, 1 << 20, 0, 1 << 20, 2147483647, 1 << 20}}) {
        f.counter->takesSpace = c.base;
        f.counter->takesAdditionalSpacePerRemaining = c.perUnit;
        f.counter->takesAdditionalSpacePerRemainingThree = c.perThree;
        f.counter->remainingCount = c.count;
        EXPECT_EQ(f.counter->GetWeight(), c.weight)
            << c.base << "," << c.perUnit << "," << c.perThree;
        EXPECT_EQ(f.counter->GetWeightOfOne(), c.weightOfOne) << c.base << "," << c.perUnit;
    }
}

// More than half is strict: 5 of 10 is not enough but 6 is, and 2 of 5 is not enough but 3 is. The
// carrying space gained is the count times the per-unit figure, so 6 gives 24, while a count of -2
// gives 0 and not -8.
TEST(MultipleRemaining, CountQueriesAtTheirBounds) {
    struct Case {
        int count, max;
        bool moreThanHalf, atMax, onlyOne;
        int carrying;  // with 4 added per unit
    };
    CounterFixture f(0);
    f.t.Start();
    f.counter->increasesCarryingSpace = 4;
    for (Case c : {Case{5, 10, false, false, false, 20}, Case{6, 10, true, false, false, 24},
                   Case{2, 5, false, false, false, 8}, Case{3, 5, true, false, false, 12},
                   Case{10, 10, true, true, false, 40}, Case{1, 10, false, false, true, 4},
                   Case{0, 10, false, false, false, 0}, Case{-2, 10, false, false, false, 0}}) {
        f.counter->remainingCount = c.count;
        f.counter->remainingMax = c.max;
        EXPECT_EQ(f.counter->HasMoreThanHalfRemaining(), c.moreThanHalf) << c.count << "/" << c.max;
        EXPECT_EQ(f.counter->ReachedMaxRemaining(), c.atMax) << c.count;
        EXPECT_EQ(f.counter->HasOnlyOneRemaining(), c.onlyOne) << c.count;
        EXPECT_EQ(f.counter->GetIncreasesCarryingSpaceIfSomethingRemaining(), c.carrying)
            << c.count;
    }
    // Both limits are inclusive: 2 is low and 8 is high, while 3 and 7 are neither. IsNotLow and
    // IsBiggerThanLow must both be the exact opposite of IsLow.
    f.counter->lowValue = 2;
    f.counter->highValue = 8;
    struct Threshold {
        int count;
        bool low, high;
    };
    for (Threshold c : {Threshold{2, true, false}, Threshold{3, false, false},
                        Threshold{7, false, false}, Threshold{8, false, true}}) {
        f.counter->remainingCount = c.count;
        EXPECT_EQ(f.counter->IsLow(), c.low) << c.count;
        EXPECT_EQ(f.counter->IsNotLow(), !c.low) << c.count;
        EXPECT_EQ(f.counter->IsBiggerThanLow(), !c.low) << c.count;
        EXPECT_EQ(f.counter->IsHigh(), c.high) << c.count;
        EXPECT_EQ(f.counter->HasRemainingAtLeast(3), c.count >= 3) << c.count;
    }
}

// An item without an itemName is called by its object's name. The unique id comes from the
// object's name even when an itemName is set, with one underscore for each space, so a double
// space gives two underscores.
TEST(MultipleRemaining, NamesDescriptionAndUniqueId) {
    TestScene t;
    auto* bottle = t.Add<MultipleRemaining>("Gear/water bottle  big");
    auto* stick = t.Add<MultipleRemaining>("Gear/Stick");
    stick->itemName = "木棍";
    // Added at the stick's own path, so it joins the same object, where the counter finds its
    // description. The bottle has no such component and answers with an empty text.
    auto* info = t.Add<TarnwickGame::NameAndInformation>("Gear/Stick");
    info->description = "a dry stick";
    t.Start();
    EXPECT_EQ(bottle->GetItemName(), "water bottle  big");
    EXPECT_EQ(bottle->GetUniqueId(), "water_bottle__big");
    EXPECT_EQ(bottle->GetItemDescription(), "");
    EXPECT_EQ(stick->GetItemName(), "木棍");
    EXPECT_EQ(stick->GetUniqueId(), "Stick");
    EXPECT_EQ(stick->GetItemDescription(), "a dry stick");
    EXPECT_TRUE(info->canBeThrownAway);
    EXPECT_TRUE(t.Errors().empty());
}

// Two separate checks are covered. Start warns when a counter that is not skipped lacks the all
// tab. CheckInventoryTabValidity logs an error when a skipped counter has a tab, or when one that
// is not skipped has none. A counter with just the food tab therefore gets the warning but no
// error.
TEST(MultipleRemaining, InventoryTabChecksNameTheCounter) {
    struct Case {
        bool skipInventory, allTab, foodTab;
        int awakeWarnings;
        int checkErrors;
    };
    for (Case c : {Case{true, false, false, 0, 0}, Case{true, false, true, 0, 1},
                   Case{false, true, false, 0, 0}, Case{false, false, true, 1, 0},
                   Case{false, false, false, 1, 1}}) {
        TestScene t;
        auto* counter = t.Add<MultipleRemaining>("Gear/Berries");
        counter->skipInventory = c.skipInventory;
        counter->allTab = c.allTab;
        counter->foodTab = c.foodTab;
        t.Start();
        ASSERT_EQ(static_cast<int>(t.Warnings().size()), c.awakeWarnings)
            << c.skipInventory << c.allTab << c.foodTab;
        counter->CheckInventoryTabValidity();
        ASSERT_EQ(static_cast<int>(t.Errors().size()), c.checkErrors)
            << c.skipInventory << c.allTab << c.foodTab;
        // Whatever was logged must lead back to the item, by name in the text and by full path in
        // the context.
        for (auto& line : t.Logged()) {
            EXPECT_NE(line.message.find("Berries"), std::string::npos) << line.message;
            EXPECT_EQ(line.context, "Gear/Berries");
        }
    }
}

// The switch is turned on with no event name set, and Start reports it. The message gives the
// object's name and the field to fill in.
TEST(MultipleRemaining, AnEventSwitchedOnWithoutANameIsReported) {
    TestScene t;
    auto* counter = t.Add<MultipleRemaining>("Stats/Food");
    counter->NotifyAfterParentUpdate = true;
    t.Start();
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_EQ(t.Errors()[0], "Food is missing NotifyAfterParentUpdateEvent");
}

}  // namespace

namespace {

// Names come in child order, so comparing the lists checks the order as well as who is there.
std::vector<std::string> ChildNames(const Engine::SceneObject* container) {
    std::vector<std::string> names;
    for (auto& child : container->Children()) {
        names.push_back(child->Name());
    }
    return names;
}

// Four items that start unused; each joins the inventory when it fills and leaves when emptied.
TEST(MultipleRemaining, CountersMoveBetweenTwoContainersInOrder) {
    TestScene t;
    auto* inventory = t.Object("Inventory");
    auto* unused = t.Object("Unused");
    std::map<std::string, MultipleRemaining*> item;
    for (const char* name : {"Stick", "Water", "Knife", "Berries"}) {
        auto* counter = t.Add<MultipleRemaining>(std::string("Unused/") + name);
        counter->parentAfterIncrease = inventory;
        counter->parentAfterLastRemainingUsed = unused;
        item[name] = counter;
    }
    t.Start();
    using Names = std::vector<std::string>;

    // Water is filled before Stick although it was created after it, so the list below shows that
    // a container keeps its items in order of arrival.
    item["Water"]->IncreaseRemainingCountBy(2);
    item["Stick"]->IncreaseRemainingCountByOne();
    EXPECT_EQ(ChildNames(inventory), (Names{"Water", "Stick"}));
    EXPECT_EQ(ChildNames(unused), (Names{"Knife", "Berries"}));

    item["Berries"]->IncreaseRemainingCountBy(5);
    item["Water"]->ReduceRemainingCountByOne();  // one left: stays where it is
    EXPECT_EQ(ChildNames(inventory), (Names{"Water", "Stick", "Berries"}));

    item["Water"]->ReduceRemainingCountByOne();
    EXPECT_EQ(ChildNames(inventory), (Names{"Stick", "Berries"}));
    EXPECT_EQ(ChildNames(unused), (Names{"Knife", "Water"}));

    item["Knife"]->IncreaseRemainingCountByOne();
    // An increase by -1 empties the stick and sends it back to the unused items. Water, refilled
    // after that, joins at the end of the inventory and does not regain its old place.
    item["Stick"]->IncreaseRemainingCountBy(-1);
    item["Water"]->IncreaseRemainingCountBy(3);
    EXPECT_EQ(ChildNames(inventory), (Names{"Berries", "Knife", "Water"}));
    EXPECT_EQ(ChildNames(unused), (Names{"Stick"}));
    EXPECT_TRUE(t.Errors().empty());
}

// The displays that follow a counter instead of asking it every frame hear of every change, seeing
// the count as it ends up, after the counter has moved to its container.
TEST(MultipleRemaining, EveryChangeTellsItsWatchersAfterTheMove) {
    // Each change is applied to a fresh counter holding 2 of at most 10, and count is what the
    // watcher must read afterwards.
    struct Case {
        const char* name;
        std::function<void(MultipleRemaining&)> change;
        int count;
    };
    const Case cases[] = {
        {"increase", [](MultipleRemaining& c) { c.IncreaseRemainingCountBy(3); }, 5},
        {"increase past the most", [](MultipleRemaining& c) { c.IncreaseRemainingCountBy(20); },
         10},
        {"reduce", [](MultipleRemaining& c) { c.ReduceRemainingCountBy(1); }, 1},
        {"reduce past none", [](MultipleRemaining& c) { c.ReduceRemainingCountBy(9); }, 0},
        {"to zero", [](MultipleRemaining& c) { c.ReduceRemainingCountToZero(); }, 0},
        {"set", [](MultipleRemaining& c) { c.SetRemainingCountTo(7); }, 7},
        {"a lower most", [](MultipleRemaining& c) { c.SetMaxRemainingCountTo(1); }, 1},
        {"a higher most", [](MultipleRemaining& c) { c.SetMaxRemainingCountTo(50); }, 2},
    };
    for (const Case& c : cases) {
        CounterFixture f(2);
        f.UseContainers();
        f.t.Start();
        std::vector<std::pair<int, std::string>> heard;
        // Count and container are read together inside the call, so a watcher told before the move
        // or before the clamp would record a wrong pair.
        f.counter->Watch([&] {
            heard.emplace_back(f.counter->GetRemainingCount(),
                               f.counter->Object().Parent()->Name());
        });
        c.change(*f.counter);
        const std::string container = c.count > 0 ? "Held" : "Empty";
        // Exactly one entry is expected, so a change may not tell its watchers twice. Raising the
        // maximum leaves the count at 2 and still tells them. Reducing to zero raises no last-one
        // event, yet it moves the item and tells them.
        EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{c.count, container}}))
            << c.name;
    }
}

TEST(MultipleRemaining, AWatcherStoppedWhileOthersHearIsNotCalledAgain) {
    CounterFixture f(2);
    f.t.Start();
    std::vector<std::string> heard;
    // Declared ahead of the first watcher, which captures it by reference; the real id is filled
    // in before any change is made.
    int second = 0;
    const int first = f.counter->Watch([&] {
        heard.push_back("first");
        f.counter->Unwatch(second);
    });
    second = f.counter->Watch([&] { heard.push_back("second"); });
    f.counter->Watch([&] {
        heard.push_back("third");
        f.counter->Unwatch(first);  // itself gone on the next change, too
    });
    // In this round the first watcher removes the second before its turn, and the third then
    // removes the first. The next round reaches the third alone, which gives first, third, third.
    f.counter->IncreaseRemainingCountByOne();
    f.counter->IncreaseRemainingCountByOne();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
    f.counter->Unwatch(12345);  // an id never given changes nothing
    f.counter->IncreaseRemainingCountByOne();
    // The third watcher is still there after the unknown id and adds the fourth entry. It also
    // removes the first again on each call, so removing an id twice has to be harmless.
    EXPECT_EQ(heard.size(), 4u);
}

// A display elsewhere may outlive the counter it follows (its item destroyed in play): letting go
// of it afterwards touches no freed counter.
TEST(MultipleRemaining, AWatchLetsGoOfACounterDestroyedBeforeIt) {
    CounterFixture f(2);
    f.t.Start();
    int heard = 0;
    // Declared outside the scene's objects, so the watch lives on when the counter is destroyed.
    TarnwickGame::CounterWatch watch;
    watch.Follow(f.counter, [&] { ++heard; });
    f.counter->IncreaseRemainingCountByOne();
    EXPECT_EQ(heard, 1);
    f.counter->Object().Destroy();
    // Runs a frame so that the destruction is carried out before the watch lets go. From here on
    // f.counter must not be used.
    f.t.RunFrames(1);
    watch.Stop();
    // Stopping a second time must be harmless as well.
    watch.Stop();
    EXPECT_EQ(heard, 1);
}

}  // namespace
