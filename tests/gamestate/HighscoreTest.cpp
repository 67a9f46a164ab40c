/*
 * Decodes p1_score.dat into the two rows of Table and encodes them back to identical bytes, so a
 * change in field order or encoding shows up.
 */
#include "gamestate/Highscore.h"

#include <gtest/gtest.h>

#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

std::vector<Highscore> Table() {
    return {{1001, 10, 319, 14, 0, 6, 100}, {1003, 30, 319, 3, 40, 2, 3}};
}

TEST(Highscore, ReadsTheFixtureToItsValues) {
    EXPECT_EQ(Highscore::DecodeList(SaveFixture::Read("p1_score.dat")), Table());
}

TEST(Highscore, WritesTheFixtureByteForByte) {
    EXPECT_EQ(Highscore::EncodeList(Table()), SaveFixture::Read("p1_score.dat"));
}

}  // namespace
}  // namespace TarnwickGame
