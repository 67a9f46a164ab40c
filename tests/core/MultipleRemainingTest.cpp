#include "core/MultipleRemaining.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/NameAndInformation.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::MultipleRemaining;
using TestSupport::EventRecorder;
using TestSupport::TestScene;

// Answers a counter event by writing down what the counter held at that moment.
class CountWitness : public Engine::Component {
public:
    MultipleRemaining* counter = nullptr;
    std::vector<int> seen;
    std::optional<int> setCountTo;  // a listener that changes the counter it hears about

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
    void WitnessEvent(const char* name) { t.Bus().Listen(name, witness, &CountWitness::Heard); }
    void UseContainers() {
        counter->parentAfterIncrease = t.Object("Held");
        counter->parentAfterLastRemainingUsed = t.Object("Empty");
    }
};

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
    std::vector<int> expectedSeen = c.zeroToMoreSaw;
    expectedSeen.insert(expectedSeen.end(), c.lastOneSaw.begin(), c.lastOneSaw.end());
    EXPECT_EQ(f.witness->seen, expectedSeen);
}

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
