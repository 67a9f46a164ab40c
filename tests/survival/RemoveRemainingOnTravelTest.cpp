/*
 * Raises StartedWalking against a stock counter and checks that it is emptied and that its
 * optional product gains a unit. The final counts cannot show which happens first, so StockWatcher
 * reads the stock at the moment the product reports its rise from zero.
 */
#include "survival/RemoveRemainingOnTravel.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;
using SurvivalTest::On;
using TarnwickGame::MultipleRemaining;

// Listens to the product's zero-to-more event and notes what the stock held at that moment.
class StockWatcher : public Engine::Component {
public:
    MultipleRemaining* stock = nullptr;
    // Starts at a value the stock never holds here, so an event that did not arrive differs from a
    // stock already emptied.
    int stockSeen = -1;
    void OnEnable() override { Listen("ProducedAsh", &StockWatcher::OnProduced); }
    void OnDisable() override { StopListening("ProducedAsh", &StockWatcher::OnProduced); }
    void OnProduced() { stockSeen = stock->GetRemainingCount(); }
};

TEST(RemoveRemainingOnTravel, ProducesFirstThenEmpties) {
    TestSupport::TestScene scene;
    auto* stock = MakeCounter(scene, "Firewood", {.count = 6});
    auto* ash = MakeCounter(scene, "Ash", {.count = 0});
    ash->NotifyAfterIncreaseFromZeroToMore = true;
    ash->NotifyAfterIncreaseFromZeroToMoreEvent = "ProducedAsh";
    On<TarnwickGame::RemoveRemainingOnTravel>(stock)->produceOnTravel = ash;
    auto* watcher = scene.Add<StockWatcher>("Watcher");
    // Must be set before the event is raised, because OnProduced uses the pointer without a check.
    watcher->stock = stock;
    scene.Start();

    scene.Bus().Raise("StartedWalking");
    EXPECT_EQ(watcher->stockSeen, 6);
    EXPECT_EQ(stock->GetRemainingCount(), 0);
    // The product gains one unit for the whole stock, not one for each of the 6 pieces.
    EXPECT_EQ(ash->GetRemainingCount(), 1);
}

TEST(RemoveRemainingOnTravel, EmptyStockLeavesTheProductAlone) {
    TestSupport::TestScene scene;
    auto* stock = MakeCounter(scene, "Firewood", {.count = 0});
    // Starting at 2 rather than 0 would reveal a product that was reset as well as one that was
    // increased.
    auto* ash = MakeCounter(scene, "Ash", {.count = 2});
    On<TarnwickGame::RemoveRemainingOnTravel>(stock)->produceOnTravel = ash;
    scene.Start();

    scene.Bus().Raise("StartedWalking");
    EXPECT_EQ(ash->GetRemainingCount(), 2);
}

TEST(RemoveRemainingOnTravel, WithoutAProductItOnlyEmpties) {
    TestSupport::TestScene scene;
    auto* stock = MakeCounter(scene, "Firewood", {.count = 3});
    On<TarnwickGame::RemoveRemainingOnTravel>(stock);
    scene.Start();

    scene.Bus().Raise("StartedWalking");
    EXPECT_EQ(stock->GetRemainingCount(), 0);
}

}  // namespace
