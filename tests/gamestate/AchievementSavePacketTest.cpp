/*
 * Holds the achievements file to a stored fixture in both directions: the bytes must decode to the
 * three entries in order, and those entries must encode back to exactly the same bytes.
 */
#include "gamestate/AchievementSavePacket.h"

#include <gtest/gtest.h>

#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

std::vector<AchievementSavePacket> Earned() {
    return {{"ach_snakebite"}, {"ach_boiled_water"}, {"ach_rain_cover"}};
}

TEST(AchievementSavePacket, ReadsTheFixtureToItsValues) {
    EXPECT_EQ(AchievementSavePacket::DecodeList(SaveFixture::Read("p1_achievements.dat")),
              Earned());
}

TEST(AchievementSavePacket, WritesTheFixtureByteForByte) {
    EXPECT_EQ(AchievementSavePacket::EncodeList(Earned()),
              SaveFixture::Read("p1_achievements.dat"));
}

}  // namespace
}  // namespace TarnwickGame
