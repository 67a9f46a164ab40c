// The recap under the chart: for each way a game ends, the lines that tell the player when which
// stat fell, what the survivor was doing and what ended the game.
#include "outcomes/TimelineRecap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarnwickGame {
namespace {

// A survivor whose one stat runs down from full to nothing in the hours given, the last two at
// nothing; the others stay well up. Each stat tells the deepest level it fell below.
Timeline Falling(Timeline::Stat stat, int fromHour, int hours, bool raining, bool fire) {
    Timeline t;
    for (int i = 0; i <= hours; ++i) {
        Timeline::Hour h;
        h.hour = fromHour + i;
        h.stats = {80, 80, 80, 80, 80, 80};
        h.stats[stat] = static_cast<std::uint8_t>(std::max(0, 100 - i * 100 / (hours - 2)));
        h.night = (h.hour % 24) >= 12;
        h.raining = raining;
        h.fire = fire;
        t.hours.push_back(h);
    }
    return t;
}

TEST(TimelineRecap, EachEndingTellsWhatFellWhenAndWhy) {
    struct Case {
        const char* ending;
        int reason;
        Timeline timeline;
        std::vector<std::string> lines;
    };
    Timeline thirst = Falling(Timeline::HYDRATION, 30, 12, false, true);
    thirst.AddMark(36, Timeline::MarkKind::Action, "走向桦树岬");
    Timeline cold = Falling(Timeline::BODY_HEAT, 56, 14, true, false);
    Timeline collapse = Falling(Timeline::CONDITION, 10, 12, false, false);
    collapse.AddMark(14, Timeline::MarkKind::Wound, "被熊抓伤");
    collapse.AddMark(17, Timeline::MarkKind::Action, "休息");
    collapse.AddMark(20, Timeline::MarkKind::PassedOut, "你昏倒了");
    Timeline venom = Falling(Timeline::CONDITION, 6, 6, false, false);
    venom.AddMark(7, Timeline::MarkKind::Bite, "被蛇咬伤");
    Timeline walkedOut = Falling(Timeline::STAMINA, 6, 40, false, false);
    Timeline rescued = Falling(Timeline::FOOD, 6, 20, false, false);
    Case cases[] = {
        {"thirst",
         1,
         thirst,
         {"第 2 天 22:00 水分降到 10% 以下；你在走向桦树岬",
          "死因：脱水。水分见底后，你撑了 2 小时。"}},
        {"cold",
         3,
         cold,
         {"第 4 天 01:00 体温降到 10% 以下；你在雨中，没有火",
          "死因：失温。体温见底后，你撑了 2 小时。"}},
        {"collapse",
         2,
         collapse,
         {"第 1 天 20:00 被熊抓伤", "第 2 天 02:00 健康降到 10% 以下；你在休息",
          "第 2 天 02:00 你昏倒了；你在休息", "死因：身体垮了，伤病和饥饿耗尽了你。"}},
        {"venom",
         5,
         venom,
         {"第 1 天 13:00 被蛇咬伤", "第 1 天 16:00 健康降到 10% 以下", "死因：蛇毒。"}},
        {"walked out",
         100,
         walkedOut,
         {"第 2 天 23:00 耐力降到 10% 以下", "你走到了安全的地方：第 3 天 04:00。"}},
        {"rescued",
         101,
         rescued,
         {"第 2 天 05:00 食物降到 10% 以下", "救援直升机在第 2 天 08:00 把你带了出去。"}},
        {"a game still running", -1, Timeline{}, {"还没有记录。"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimelineRecap::Lines(c.timeline, c.reason), c.lines) << c.ending;
    }
}

TEST(TimelineRecap, TheCausesFallAndTheLinesNearestTheEndAreKept) {
    // Thirst early in the game, then wound after wound until the end.
    Timeline t = Falling(Timeline::HYDRATION, 6, 12, false, true);
    for (int hour = 19; hour <= 60; ++hour) {
        Timeline::Hour h = t.hours.back();
        h.hour = hour;
        t.hours.push_back(h);
        if (hour >= 20 && hour % 4 == 0) {
            t.AddMark(hour, Timeline::MarkKind::Wound, "伤 " + std::to_string(hour));
        }
    }
    const auto lines = TimelineRecap::Lines(t, 1);
    ASSERT_EQ(lines.size(), TimelineRecap::MAX_STORY_LINES + 1);
    EXPECT_EQ(lines.front(), "第 1 天 22:00 水分降到 10% 以下");
    EXPECT_EQ(lines[1], "第 3 天 06:00 伤 48");
    EXPECT_EQ(lines[TimelineRecap::MAX_STORY_LINES - 1], "第 3 天 18:00 伤 60");
    // A game that is still running has no cause: the latest lines only.
    EXPECT_EQ(TimelineRecap::Lines(t, -1).front(), "第 3 天 02:00 伤 44");
}

TEST(TimelineRecap, AnActionLongBeforeTheFallIsNotWhatTheSurvivorWasDoing) {
    Timeline t = Falling(Timeline::ENERGY, 6, 12, false, true);
    t.AddMark(6, Timeline::MarkKind::Action, "收集木柴");
    const auto lines = TimelineRecap::Lines(t, -1);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "第 1 天 22:00 体力降到 10% 以下");
}

}  // namespace
}  // namespace TarnwickGame
