/*
 * Checks that GameStatePacket reads and writes game state files exactly and refuses files that do
 * not fit. Fixture files are decoded to known values and those values encoded back to the same
 * bytes. For the refusals, GameStateWith takes the packet's own class description, lets a test
 * damage it and writes a complete file around the result. Decode must then throw a FormatError
 * whose reason names what is wrong.
 */
#include "gamestate/GameStatePacket.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/Writer.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

GameStatePacket Riverside() {
    return {319, 1001, "Riverside", 20, "Hunting Knife", "Duct Tape", 1, -1, 7, 23, 9, 0};
}

// The non-ASCII names check that text length is handled in bytes: a single such character takes
// three bytes in UTF-8.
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

// A missing text must come back as missing and not as an empty string, since the comparison tells
// the two apart.
TEST(GameStatePacket, AbsentTextsRoundTripAsNull) {
    GameStatePacket packet = Riverside();
    packet.primaryStartingGearName.reset();
    packet.scenarioCurrentLocationName.reset();
    EXPECT_EQ(GameStatePacket::Decode(packet.Encode()), packet);
}

// The file is well formed but holds another class, so the refusal has to come from the class name.
// The error also reports where it was found, at byte 86 (0x56).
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

using Engine::Nrbf::BinaryType;
using Engine::Nrbf::MemberShape;
using Engine::Nrbf::PrimitiveType;
using Members = std::vector<MemberShape>;

// A game state file as the game writes it, but with its class description changed by damage;
// each member holds a value of the type that the description gives it.
std::string GameStateWith(const std::function<void(Members&)>& damage) {
    // Starting from the packet's real shape keeps these files in step with the class when its
    // members change.
    const auto shape = GameStatePacket::Shape().Members();
    Members members(shape.begin(), shape.end());
    damage(members);
    Engine::Nrbf::Writer writer;
    writer.Header(1);
    writer.Library(2, SAVE_LIBRARY_NAME);
    writer.ClassWithMembersAndTypes(1, "GameStatePacket", members, 2);
    // Ids 1 and 2 are taken by the object and its library, so the strings are numbered from 3.
    std::int32_t nextId = 3;
    for (const MemberShape& member : members) {
        // Choosing the value by the damaged description keeps the file readable to its end. A
        // refusal then comes from the check of the description, not from bytes that no longer line
        // up.
        if (member.binary == BinaryType::String) {
            writer.String(nextId++, "x");
        } else if (member.primitive == PrimitiveType::Boolean) {
            writer.Boolean(true);
        } else {
            writer.Int32(7);
        }
    }
    writer.End();
    return writer.Take();
}

// Proves that the hand-written form is accepted when nothing is damaged; without this, the
// refusals below could have some other cause.
TEST(GameStatePacket, ReadsAnUndamagedHandWrittenFile) {
    const GameStatePacket packet = GameStatePacket::Decode(GameStateWith([](Members&) {}));
    EXPECT_EQ(packet.difficulty, 7);
    EXPECT_EQ(packet.secondaryStartingGearName, "x");
}

// The name becomes part of the test's name, so it may hold only letters and digits. The reason is
// compared as a whole, not searched for.
struct Damage {
    const char* name;
    std::function<void(Members&)> damage;
    std::string reason;
};

class GameStatePacketDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(GameStatePacketDamage, IsRefusedNamingTheMember) {
    try {
        GameStatePacket::Decode(GameStateWith(GetParam().damage));
        FAIL() << "a damaged file read as a game state";
    } catch (const Engine::Nrbf::FormatError& error) {
        EXPECT_EQ(error.Reason(), GetParam().reason);
    }
}

// The indexes are positions in the packet's shape: 2 is scenarioCurrentLocationName, 3 difficulty
// and 6 playState. Reordering the members means changing them here too.
INSTANTIATE_TEST_SUITE_P(
    HandWritten, GameStatePacketDamage,
    ::testing::Values(
        Damage{"IntMemberAsString", [](Members& m) { m[3].binary = BinaryType::String; },
               "member difficulty of class GameStatePacket is not of type int"},
        Damage{"IntMemberAsBool", [](Members& m) { m[6].primitive = PrimitiveType::Boolean; },
               "member playState of class GameStatePacket is not of type int"},
        Damage{"StringMemberAsInt", [](Members& m) { m[2].binary = BinaryType::Primitive; },
               "member scenarioCurrentLocationName of class GameStatePacket is not of type string"},
        Damage{"MemberRenamed", [](Members& m) { m[6].name = "playstate"; },
               "class GameStatePacket has no member playState"},
        Damage{"MemberMissing", [](Members& m) { m.pop_back(); },
               "class GameStatePacket has 11 members, expected 12"},
        Damage{"MemberAdded",
               [](Members& m) {
                   // A copy of the first member has a valid type, and the new name keeps it from
                   // being a duplicate, so only the count of 13 is wrong.
                   m.push_back(m[0]);
                   m.back().name = "version";
               },
               "class GameStatePacket has 13 members, expected 12"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TarnwickGame
