#include "gamestate/GameStatePacket.h"

#include <gtest/gtest.h>

#include "engine/nrbf/FormatError.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

GameStatePacket Riverside() {
    return {319, 1001, "Riverside", 20, "Hunting Knife", "Duct Tape", 1, -1, 7, 23, 9, 0};
}

GameStatePacket SwampEdgeOver() {
    return {319, 1004, "Swamp_Edge", 30, "无", "随机", 2, 3, 1, 0, 31, 0};
}

struct Case {
    const char* file;
    GameStatePacket packet;
};

class GameStatePacketFixtures : public ::testing::TestWithParam<Case> {};

TEST_P(GameStatePacketFixtures, ReadsToTheSavedValues) {
    EXPECT_EQ(GameStatePacket::Decode(SaveFixture::Read(GetParam().file)), GetParam().packet);
}

TEST_P(GameStatePacketFixtures, WritesTheSameBytes) {
    EXPECT_EQ(GetParam().packet.Encode(), SaveFixture::Read(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Files, GameStatePacketFixtures,
                         ::testing::Values(Case{"p1_gamestate.dat", Riverside()},
                                           Case{"p2_gamestate_over.dat", SwampEdgeOver()}));

TEST(GameStatePacket, AbsentTextsRoundTripAsNull) {
    GameStatePacket packet = Riverside();
    packet.primaryStartingGearName.reset();
    packet.scenarioCurrentLocationName.reset();
    EXPECT_EQ(GameStatePacket::Decode(packet.Encode()), packet);
}

TEST(GameStatePacket, RefusesAFileOfAnotherKind) {
    try {
        GameStatePacket::Decode(SaveFixture::Read("p1_nextlocation.dat"));
        FAIL() << "a next-location file read as a game state";
    } catch (const Engine::Nrbf::FormatError& error) {
        EXPECT_EQ(error.Reason(),
                  "expected class GameStatePacket, found class NextLocationSavePacket");
        EXPECT_EQ(error.Offset(), 0x56u);
    }
}

}  // namespace
}  // namespace TarnwickGame
