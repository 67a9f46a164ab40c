/*
 * Runs SpearFishing, with rod and with spear, through refusals, catches and misses. Pond builds
 * the spot, the pack, the clock and the action screen from a Gear value, and a test then sets the
 * odds and makes one attempt. An attempt that goes ahead reports its minutes through
 * "DoingGenericAction" and its outcome in the result text; a refused one only fills a notice or
 * fail panel. Setting odds to 0 or 99 takes chance out of a test, and the last test alone relies
 * on the default odds.
 */
#include "wildlife/SpearFishing.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/GenericActionHandler.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/ui/Text.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::GameTimeTicks;
using TarnwickGame::GenericActionHandler;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::SpearFishing;

// Hears the minutes the action screen hands the clock, which nothing else here does.
class MinutesSink : public Engine::Component {
public:
    int minutes = 0;
    void OnMinutes(int spent) { minutes += spent; }
};

// The defaults describe an attempt that can go ahead: rod, bait and spear in hand, two small fish,
// daylight. A test names only what differs, as in {.bait = 0, .big = 1}, and must keep the names
// in the order declared here.
struct Gear {
    int rod = 1;
    int bait = 3;
    int spear = 1;
    int small = 2;
    int big = 0;
    int eel = 0;
    bool night = false;
};

// A fishing spot with its three kinds of fish, the gear, the clock and the action screen.
struct Pond {
    explicit Pond(const Gear& gear, std::uint32_t seed = 7) : t(seed) {
        auto counter = [&](const std::string& path, int count) {
            auto* c = t.Add<MultipleRemaining>(path);
            c->remainingMax = 50;
            c->remainingCount = count;
            return c;
        };
        rod = counter("Gear/Rod", gear.rod);
        bait = counter("Gear/Bait", gear.bait);
        spear = counter("Gear/Spear", gear.spear);
        smallHere = counter("Here/Small", gear.small);
        bigHere = counter("Here/Big", gear.big);
        eelHere = counter("Here/Eel", gear.eel);
        smallFish = counter("Gear/Small Fish", 0);
        bigFish = counter("Gear/Big Fish", 0);
        eels = counter("Gear/Eel", 0);
        // Day while more than 720 minutes are left before the next day.
        auto* daylight = counter("Stats/Daylight", gear.night ? 300 : 1000);
        // The helper's cap of 50 is far too low for 1000 minutes. The count was written straight
        // to the field, so the cap only has to be raised before the scene starts.
        daylight->remainingMax = 1440;
        clock = t.Add<GameTimeTicks>("Systems/Clock");
        clock->daylightRemaining = daylight;

        actions = t.Add<GenericActionHandler>("Overlay");
        actions->genericActionContainer = t.Object("Overlay/Action");
        actions->actionTitle = t.Add<Engine::Text>("Overlay/Action/Title");
        actions->actionResultText = t.Add<Engine::Text>("Overlay/Action/Result/Text");
        actions->genericNotificationContainer = t.Object("Overlay/Notification");
        actions->notificationText = t.Add<Engine::Text>("Overlay/Notification/Text");
        actions->failNotificationContainer = t.Object("Overlay/Fail");
        actions->failedNotificationText = t.Add<Engine::Text>("Overlay/Fail/Text");
        // The panels start hidden, so one found open later was opened by the attempt itself.
        for (const char* panel : {"Overlay/Action", "Overlay/Notification", "Overlay/Fail"}) {
            t.Object(panel)->SetActive(false);
        }

        fishing = t.Add<SpearFishing>("Systems/Fishing");
        fishing->genericActionHandler = actions;
        fishing->fishingRod = rod;
        fishing->bait = bait;
        fishing->woodenSpear = spear;
        // The first counter is the fish in the water and the second the fish in the pack; a catch
        // takes one from the first and adds it to the second.
        fishing->catchSmallFish = {smallHere, smallFish};
        fishing->catchBigFish = {bigHere, bigFish};
        fishing->catchEel = {eelHere, eels};
        fishing->gametime = clock;
        // With a single cheer to choose from, the start of the result text is fixed and can be
        // compared word for word.
        fishing->cheering = {"太好了!"};
        recorder.Record("CaughtFish");
        t.Start();
        // Listening begins once the pond is complete, and minutes stays at 0 unless an attempt
        // goes ahead.
        sink = t.Add<MinutesSink>("Systems/Sink");
        t.Bus().Listen("DoingGenericAction", sink, &MinutesSink::OnMinutes);
    }

    std::string Notice() const { return actions->notificationText->text; }
    std::string Fail() const { return actions->failedNotificationText->text; }
    std::string Result() const { return actions->actionResultText->text; }
    std::string Title() const { return actions->actionTitle->text; }
    int Caught() const { return recorder.Count("CaughtFish"); }

    TestSupport::TestScene t;
    // Needs the scene's bus at construction, so the scene has to be declared above it.
    TestSupport::EventRecorder recorder{t.Bus()};
    MultipleRemaining *rod, *bait, *spear, *smallHere, *bigHere, *eelHere, *smallFish, *bigFish,
        *eels;
    GameTimeTicks* clock;
    GenericActionHandler* actions;
    SpearFishing* fishing;
    MinutesSink* sink = nullptr;
};

// The refusals spend no time, take nothing and tell why, with what the survivor sees of the fish.
struct Refusal {
    const char* name;
    Gear gear;
    bool withSpear;
    std::string notice;
    std::string fail;
};

class FishingRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FishingRefusal, SaysWhyAndSpendsNothing) {
    const Refusal& c = GetParam();
    Pond p(c.gear);
    if (c.withSpear) {
        p.fishing->SpearFish();
    } else {
        p.fishing->TryFishingRod();
    }
    // Text counts only while its panel is open; an empty string in the table therefore stands for
    // a closed panel.
    EXPECT_EQ(p.t.Object("Overlay/Notification")->ActiveSelf() ? p.Notice() : "", c.notice);
    EXPECT_EQ(p.t.Object("Overlay/Fail")->ActiveSelf() ? p.Fail() : "", c.fail);
    EXPECT_EQ(p.sink->minutes, 0);
    EXPECT_EQ(p.bait->GetRemainingCount(), c.gear.bait);
    EXPECT_EQ(p.smallHere->GetRemainingCount(), c.gear.small);
    EXPECT_EQ(p.Caught(), 0);
}

// The rod is asked for first, then bait, then fish. The notice for missing gear may add what can
// be seen: a big fish is mentioned ahead of the two small ones, and at night nothing is added.
// Darkness stops the spear through the fail panel, not the ordinary notice.
INSTANTIATE_TEST_SUITE_P(
    Table, FishingRefusal,
    ::testing::Values(
        Refusal{"RodWithoutRod", {.rod = 0}, false, "我需要鱼竿。 附近有几条小鱼在游泳。", ""},
        Refusal{"RodWithoutBaitSeesTheBigFish",
                {.bait = 0, .big = 1},
                false,
                "我需要鱼饵钓鱼. 有一条很大的鱼在那里游泳。",
                ""},
        Refusal{"RodWithoutBaitAtNightSeesNothing",
                {.bait = 0, .night = true},
                false,
                "我需要鱼饵钓鱼. ",
                ""},
        Refusal{"RodWithoutFish", {.small = 0}, false, "看起来所有的鱼都不见了. ", ""},
        Refusal{"SpearWithoutFish", {.small = 0}, true, "这附近没有鱼。", ""},
        Refusal{"SpearAtNight", {.night = true}, true, "", "在这黑暗中看不到任何鱼。"},
        Refusal{"SpearWithoutSpear",
                {.spear = 0, .small = 0, .eel = 2},
                true,
                "我需要木制矛钓鱼。 我在这里没有看到任何鱼。",
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A sure catch takes the best kind there is: a big fish, else an eel, else a small one.
struct Landing {
    const char* name;
    Gear gear;
    bool withSpear;
    int smallFish, bigFish, eels;
    std::string result;
};

class FishingCatch : public ::testing::TestWithParam<Landing> {};

TEST_P(FishingCatch, LandsTheBestKindAndSaysSo) {
    const Landing& c = GetParam();
    Pond p(c.gear);
    // The odds count winning outcomes out of 99, so 99 cannot miss and 0 cannot succeed.
    p.fishing->oddsOfSuccessWithFishingRod = 99;
    p.fishing->oddsOfSuccessWithSpearFish = 99;
    if (c.withSpear) {
        p.fishing->SpearFish();
    } else {
        p.fishing->TryFishingRod();
    }
    EXPECT_EQ(p.smallFish->GetRemainingCount(), c.smallFish);
    EXPECT_EQ(p.bigFish->GetRemainingCount(), c.bigFish);
    EXPECT_EQ(p.eels->GetRemainingCount(), c.eels);
    // One fish in all leaves the water. In the first row 2 small, 1 big and 1 eel make 4, and 3
    // must remain.
    EXPECT_EQ(p.smallHere->GetRemainingCount() + p.bigHere->GetRemainingCount() +
                  p.eelHere->GetRemainingCount(),
              c.gear.small + c.gear.big + c.gear.eel - 1);
    EXPECT_EQ(p.Result(), c.result);
    EXPECT_EQ(p.Caught(), 1);
    EXPECT_EQ(p.sink->minutes,
              c.withSpear ? SpearFishing::SPEAR_MINUTES : SpearFishing::ROD_MINUTES);
    // A rod catch uses up one bait, so 3 become the 2 named in the result; the spear uses none.
    EXPECT_EQ(p.bait->GetRemainingCount(), c.gear.bait - (c.withSpear ? 0 : 1));
}

// The rows also pin down what each way of fishing does without: the rod works at night, and the
// spear needs neither bait nor a rod. With a rod the text ends with the bait left, and has its own
// wording when the last one is gone.
INSTANTIATE_TEST_SUITE_P(
    Table, FishingCatch,
    ::testing::Values(
        Landing{"RodBigFishFirst",
                {.small = 2, .big = 1, .eel = 1},
                false,
                0,
                1,
                0,
                "太好了! 我抓到一个 大鱼! 我还有 2 左侧诱饵."},
        Landing{"RodLastBait",
                {.bait = 1, .small = 1},
                false,
                1,
                0,
                0,
                "太好了! 我抓到一个 小鱼! 我没有更多的诱饵了."},
        Landing{"RodAtNight",
                {.small = 1, .night = true},
                false,
                1,
                0,
                0,
                "太好了! 我抓到一个 小鱼! 我还有 2 左侧诱饵."},
        Landing{"SpearEelBeforeSmall",
                {.bait = 0, .small = 3, .eel = 1},
                true,
                0,
                0,
                1,
                "太好了! 我抓到一个 鳗鱼! 哇，这是个大问题"},
        Landing{
            "SpearSmallFish", {.rod = 0, .small = 1}, true, 1, 0, 0, "太好了! 我抓到一个 小鱼! "}),
    [](const auto& info) { return std::string(info.param.name); });

// A sure miss with the rod keeps or loses the bait by the second roll.
TEST(SpearFishing, ARodMissKeepsOrLosesTheBait) {
    {
        Pond p({.bait = 1});
        // The catch roll comes first and fails for certain here; only then does the second roll
        // decide about the bait, and odds of 0 keep it.
        p.fishing->oddsOfSuccessWithFishingRod = 0;
        p.fishing->oddsOfLosingBaitOnFailure = 0;
        p.fishing->TryFishingRod();
        EXPECT_EQ(p.bait->GetRemainingCount(), 1);
        EXPECT_EQ(p.Result(), "这次运气不好。我还有 1 左侧诱饵");
        EXPECT_EQ(p.Title(), "钓鱼...");
    }
    {
        Pond p({.bait = 1});
        p.fishing->oddsOfSuccessWithFishingRod = 0;
        // The same miss with the second roll certain to go the other way: the one bait is lost,
        // and the time is spent as it would be for a catch.
        p.fishing->oddsOfLosingBaitOnFailure = 99;
        p.fishing->TryFishingRod();
        EXPECT_EQ(p.bait->GetRemainingCount(), 0);
        EXPECT_EQ(p.Result(), "运气不好，我的饵丢了。我现在有了 0 诱饵");
        EXPECT_EQ(p.Caught(), 0);
        EXPECT_EQ(p.sink->minutes, SpearFishing::ROD_MINUTES);
    }
}

// A spear miss that scares the fish lowers every kind by one; a kind already gone stays gone.
TEST(SpearFishing, AScaringMissLowersEveryKind) {
    struct Case {
        Gear gear;
        int scareOdds;
        int small, big, eel;
        std::string result;
    };
    // In the first row 2 small, 0 big and 1 eel become 1, 0 and 0, so a fish is left and the text
    // speaks of some being scared. In the second, 1 small and 1 big drop to nothing and the text
    // says all are gone. In the third the scare cannot happen and the counts stand.
    for (const Case& c :
         {Case{
              {.small = 2, .big = 0, .eel = 1}, 99, 1, 0, 0, "这次运气不好，我好像把一些鱼吓跑了."},
          Case{{.small = 1, .big = 1, .eel = 0},
               99,
               0,
               0,
               0,
               "进展不太顺利。看来我把所有的鱼都吓跑了."},
          Case{{.small = 1, .big = 1, .eel = 0}, 0, 1, 1, 0, "这次运气不好. "}}) {
        Pond p(c.gear);
        p.fishing->oddsOfSuccessWithSpearFish = 0;
        p.fishing->oddsOfFishDisappearingOnFailure = c.scareOdds;
        p.fishing->SpearFish();
        EXPECT_EQ(p.smallHere->GetRemainingCount(), c.small);
        EXPECT_EQ(p.bigHere->GetRemainingCount(), c.big);
        EXPECT_EQ(p.eelHere->GetRemainingCount(), c.eel);
        EXPECT_EQ(p.Result(), c.result);
        EXPECT_EQ(p.Title(), "长矛捕鱼...");
        EXPECT_EQ(p.sink->minutes, SpearFishing::SPEAR_MINUTES);
    }
}

// With the default odds a rod catches about 40 times in 99 and a spear about 20 in 99.
TEST(SpearFishing, TheDefaultOddsHoldOverManyTries) {
    const int tries = 2000;
    int rodCatches = 0;
    int spearCatches = 0;
    Pond p({.rod = 1, .bait = 50, .small = 50}, 11);
    for (int i = 0; i < tries; ++i) {
        // Stocks are topped up each round so that no attempt is refused for lack of bait or fish,
        // which would pull the rates down.
        p.bait->remainingCount = 50;
        p.smallHere->remainingCount = 50;
        p.smallFish->remainingCount = 0;
        p.fishing->TryFishingRod();
        // The pack was emptied before the attempt, so this adds 1 for a catch and 0 for a miss.
        rodCatches += p.smallFish->GetRemainingCount();
        // Emptied again, or a fish caught by rod would be counted for the spear as well.
        p.smallFish->remainingCount = 0;
        p.fishing->oddsOfFishDisappearingOnFailure = 0;
        p.fishing->SpearFish();
        spearCatches += p.smallFish->GetRemainingCount();
    }
    // 40 in 99 is about 0.404, or some 808 catches in 2000 tries, and 20 in 99 is about 0.202, or
    // some 404. The margins are a little over three standard deviations, so lowering the number of
    // tries would call for wider ones.
    EXPECT_NEAR(rodCatches / double(tries), 40 / 99.0, 0.035);
    EXPECT_NEAR(spearCatches / double(tries), 20 / 99.0, 0.03);
}

}  // namespace
