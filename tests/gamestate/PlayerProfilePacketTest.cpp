/*
 * Checks PlayerProfilePacket against a stored profile file in both directions, decoding it to
 * Survivor and encoding Survivor back to the same bytes, then by a round trip of its own.
 */
#include "gamestate/PlayerProfilePacket.h"

#include <gtest/gtest.h>

#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

PlayerProfilePacket Survivor() {
    return {"幸存者", 3, 2, 13, 1, 4, true, 1, "g-1", "i-1", "s-1", "c"};
}

TEST(PlayerProfilePacket, ReadsTheFixtureToItsValues) {
    EXPECT_EQ(PlayerProfilePacket::Decode(SaveFixture::Read("p3_profile.dat")), Survivor());
}

TEST(PlayerProfilePacket, WritesTheFixtureByteForByte) {
    EXPECT_EQ(Survivor().Encode(), SaveFixture::Read("p3_profile.dat"));
}

TEST(PlayerProfilePacket, BoolMemberRoundTripsBothWays) {
    PlayerProfilePacket packet = Survivor();
    // Survivor holds true, so this covers the false value that the fixture does not.
    packet.useOnlineGamingService = false;
    packet.continueInfo = "";
    EXPECT_EQ(PlayerProfilePacket::Decode(packet.Encode()), packet);
}

}  // namespace
}  // namespace TarnwickGame
