// The timeline's own rules: one reading per hour, the file it is kept in, and the files it will
// not take for one.
#include "outcomes/Timeline.h"

#include <gtest/gtest.h>

#include <string>

namespace TarnwickGame {
namespace {

// Condition goes into the first of the six slots, the one Timeline::CONDITION reads in the tests
// below. The other five hold fixed, unequal values, so two stats swapped in the file form would
// break the whole-game comparison.
Timeline::Hour At(int hour, std::uint8_t condition, bool night = false,
                  std::string location = "小屋湖岸") {
    Timeline::Hour h;
    h.hour = hour;
    h.stats = {condition, 90, 80, 70, 60, 50};
    h.night = night;
    h.location = std::move(location);
    return h;
}

// Two days of a game: places that repeat, rain, a fire, each kind of mark.
Timeline TwoDays() {
    Timeline t;
    t.scenarioId = 1002;
    t.difficulty = 30;
    t.ending = 3;
    // Hours 6 to 53 give 48 readings, with condition falling from 94 to 47. Rain every seventh
    // hour and fire every fifth meet only at hour 35, so the two flags occur both apart and
    // together.
    for (int hour = 6; hour < 54; ++hour) {
        Timeline::Hour h = At(hour, static_cast<std::uint8_t>(100 - hour), hour % 24 >= 12,
                              hour < 30 ? "小屋湖岸" : "桦树岬");
        h.raining = hour % 7 == 0;
        h.fire = hour % 5 == 0;
        t.Record(h);
    }
    // Two marks share hour 8, so a form that kept one mark per hour would lose one of them.
    t.AddMark(8, Timeline::MarkKind::Action, "收集木柴");
    t.AddMark(8, Timeline::MarkKind::Find, "抓到了鱼");
    t.AddMark(20, Timeline::MarkKind::Bite, "被蛇咬伤");
    t.AddMark(33, Timeline::MarkKind::Wound, "被熊抓伤");
    t.AddMark(40, Timeline::MarkKind::PassedOut, "你昏倒了");
    return t;
}

TEST(Timeline, AnHourReadAgainReplacesItsFirstReading) {
    Timeline t;
    t.Record(At(6, 90));
    t.Record(At(7, 80));
    t.Record(At(7, 60));  // the extra hour of a passing out, inside the hour it interrupts
    ASSERT_EQ(t.hours.size(), 2u);
    EXPECT_EQ(t.hours.back().stats[Timeline::CONDITION], 60);
}

TEST(Timeline, AClockThatWentBackDropsTheHoursAfterIt) {
    Timeline t;
    for (int hour = 6; hour <= 10; ++hour) {
        t.Record(At(hour, 50));
    }
    // Going back to 8 drops 9 and 10 and replaces the old 8, which leaves 6, 7 and 8.
    t.Record(At(8, 40));
    ASSERT_EQ(t.hours.size(), 3u);
    EXPECT_EQ(t.LastHour(), 8);
    EXPECT_EQ(t.hours.back().stats[Timeline::CONDITION], 40);
}

// Hour 0 is 06:00 on day 1, so the date changes at hour 18, not 24. Hour 68 lies 68 + 6 = 74 hours
// after the first midnight: three full days, then 02:00 on day 4.
TEST(Timeline, TheDayAndTheClockOfAnHourFromMidnight) {
    struct Case {
        int hour;
        const char* when;
    } cases[] = {{0, "第 1 天 06:00"},  {6, "第 1 天 12:00"},  {12, "第 1 天 18:00"},
                 {18, "第 2 天 00:00"}, {20, "第 2 天 02:00"}, {24, "第 2 天 06:00"},
                 {68, "第 4 天 02:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Timeline::When(c.hour), c.when) << c.hour;
    }
}

TEST(TimelineFileForm, AWholeGameComesBackAsItWasWritten) {
    const Timeline t = TwoDays();
    const auto back = Timeline::Decode(t.Encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
}

TEST(TimelineFileForm, AMonthOfPlayTakesAFewKilobytes) {
    Timeline t;
    // 720 hours with a new place name every 12 and 240 marks. The limit of 12288 bytes leaves
    // about 17 bytes an hour, names and marks included.
    for (int hour = 6; hour < 6 + 30 * 24; ++hour) {
        t.Record(At(hour, static_cast<std::uint8_t>(hour % 101), hour % 24 >= 12,
                    "地点 " + std::to_string(hour / 12)));
        if (hour % 3 == 0) {
            t.AddMark(hour, Timeline::MarkKind::Action, "收集木柴");
        }
    }
    EXPECT_LT(t.Encode().size(), 12u * 1024);
}

TEST(TimelineFileForm, DamagedBytesAreRefusedWithTheReason) {
    const std::string whole = TwoDays().Encode();
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 0x20;
    std::string longer = whole;
    // The extra byte goes in ahead of the last four, so the file still ends in the same bytes and
    // only what stands before them has grown.
    longer.insert(longer.size() - 4, "x");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a timeline"},
        {"another kind of file", "PK\x03\x04" + whole, "not a timeline"},
        {"cut short", whole.substr(0, whole.size() - 9), "checksum"},
        {"a byte changed", flipped, "checksum"},
        {"a byte more", longer, "checksum"},
        {"far too long", std::string(Timeline::MAX_FILE_LENGTH + 1, 'T'), "bytes long"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by one refusal can't satisfy the next.
        std::string why;
        EXPECT_FALSE(Timeline::Decode(c.bytes, &why).has_value()) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

}  // namespace
}  // namespace TarnwickGame
