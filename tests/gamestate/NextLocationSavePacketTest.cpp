/*
 * Decodes two next-location files to known values and encodes those values back to the same bytes,
 * which pins the format in both directions.
 */
#include "gamestate/NextLocationSavePacket.h"

#include <gtest/gtest.h>

#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

struct Case {
    const char* file;
    NextLocationSavePacket packet;
};

class NextLocationSavePacketFixtures : public ::testing::TestWithParam<Case> {};

TEST_P(NextLocationSavePacketFixtures, ReadsToTheSavedValues) {
    EXPECT_EQ(NextLocationSavePacket::Decode(SaveFixture::Read(GetParam().file)),
              GetParam().packet);
}

TEST_P(NextLocationSavePacketFixtures, WritesTheSameBytes) {
    EXPECT_EQ(GetParam().packet.Encode(), SaveFixture::Read(GetParam().file));
}

// The second file has no second text, so both directions must keep a null apart from an empty
// string.
INSTANTIATE_TEST_SUITE_P(Files, NextLocationSavePacketFixtures,
                         ::testing::Values(Case{"p1_nextlocation.dat", {"Old Campsite", "Creek"}},
                                           Case{"p1_nextlocation_null.dat",
                                                {"Creek", std::nullopt}}));

}  // namespace
}  // namespace TarnwickGame
