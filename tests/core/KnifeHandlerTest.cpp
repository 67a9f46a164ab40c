/*
 * Checks how KnifeHandler answers from two counters, outdoorKnife and axe, first wired up before
 * Start and driven through several counts, then left null.
 */
#include "core/KnifeHandler.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::KnifeHandler;
using TarnwickGame::MultipleRemaining;

TEST(KnifeHandler, APlainKnifeIsAlwaysAtHandTheOthersAreCounted) {
    struct Case {
        int knife, axe;
        bool quality, hasAxe;
    };
    TestSupport::TestScene t;
    auto* knife = t.Add<MultipleRemaining>("Gear/Outdoor knife");
    auto* axe = t.Add<MultipleRemaining>("Gear/Axe");
    auto* holder = t.Add<KnifeHandler>("Handlers/Knife");
    holder->outdoorKnife = knife;
    holder->axe = axe;
    t.Start();
    // A count restored below zero still answers as held.
    for (Case c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 2, false, true},
                   Case{-1, -3, true, true}}) {
        // Both counters are set on each pass, so one scene serves every case and no count carries
        // over.
        knife->SetRemainingCountTo(c.knife);
        axe->SetRemainingCountTo(c.axe);
        // Both answers are yes even in the first case, where the two counts are 0.
        EXPECT_TRUE(holder->HasKnife());
        EXPECT_TRUE(holder->HasKnifeOrAxe());
        EXPECT_EQ(holder->HasQualityKnife(), c.quality) << c.knife;
        EXPECT_EQ(holder->HasAxe(), c.hasAxe) << c.axe;
    }
    EXPECT_TRUE(t.Errors().empty());
}

TEST(KnifeHandler, MissingCountersAreReportedAndAnswerNo) {
    TestSupport::TestScene t;
    auto* holder = t.Add<KnifeHandler>("Handlers/Knife");
    t.Start();
    // Two counters are left null and two errors are expected; the queries below must still answer.
    EXPECT_EQ(t.Errors().size(), 2u);
    EXPECT_FALSE(holder->HasAxe());
    EXPECT_FALSE(holder->HasQualityKnife());
}

}  // namespace
