/*
 * Pins the wording of durations by table: below 120 minutes only exactly 60 reads as hours, and
 * from 120 up leftover minutes are dropped, so 179 reads the same as 120.
 */
#include "actions/ActionTimeText.h"

#include <gtest/gtest.h>

namespace {

using TarnwickGame::ActionTimeText;

TEST(ActionTimeText, HourMinutesAndWholeHours) {
    struct Case {
        int minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 分钟"},   {15, "15 分钟"}, {59, "59 分钟"},   {60, "1 小时"},
        {61, "61 分钟"}, {90, "90 分钟"}, {119, "119 分钟"}, {120, "2 小时"},
        {150, "2 小时"}, {179, "2 小时"}, {180, "3 小时"},   {720, "12 小时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActionTimeText::FromMinutes(c.minutes), c.text) << c.minutes;
    }
}

}  // namespace
