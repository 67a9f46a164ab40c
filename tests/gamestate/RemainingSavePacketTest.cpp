/*
 * Checks that lists of RemainingSavePacket decode from and encode to the bytes of stored files,
 * survive a round trip at larger sizes, and are refused when the content does not fit. The fixture
 * tests run both directions for each Case, so a new file needs only another Case. Refusals arrive
 * as FormatError, and the tests compare its Reason.
 */
#include "gamestate/RemainingSavePacket.h"

#include <gtest/gtest.h>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFixture.h"

namespace TarnwickGame {
namespace {

std::vector<RemainingSavePacket> Counters(int count) {
    std::vector<RemainingSavePacket> list;
    for (int i = 0; i < count; ++i) {
        // Gives -3, 34, 71 and so on, so a list holds a negative count and, from i = 7 (256),
        // counts too large for one byte.
        list.push_back({"Counter_" + std::to_string(i), -3 + 37 * i});
    }
    return list;
}

struct Case {
    const char* file;
    std::vector<RemainingSavePacket> list;
};

class RemainingSavePacketFixtures : public ::testing::TestWithParam<Case> {};

TEST_P(RemainingSavePacketFixtures, ReadsToTheSavedValues) {
    EXPECT_EQ(RemainingSavePacket::DecodeList(SaveFixture::Read(GetParam().file)), GetParam().list);
}

TEST_P(RemainingSavePacketFixtures, WritesTheSameBytes) {
    EXPECT_EQ(RemainingSavePacket::EncodeList(GetParam().list), SaveFixture::Read(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Files, RemainingSavePacketFixtures,
                         ::testing::Values(Case{"p1_multipleremaining.dat",
                                                {{"Wood", 5}, {"Bottle_of_Safe_Water", 2}}},
                                           Case{"p1_multipleremaining_5.dat", Counters(5)},
                                           Case{"p1_multipleremaining_empty.dat", {}}));

// Capacities past the fixtures: 16 and 512 slots, with null runs of every form behind the items.
TEST(RemainingSavePacket, LongListsRoundTrip) {
    // 300 items in 512 slots leave 212 empty ones behind the items.
    for (int count : {1, 4, 9, 16, 17, 300}) {
        const auto list = Counters(count);
        EXPECT_EQ(RemainingSavePacket::DecodeList(RemainingSavePacket::EncodeList(list)), list)
            << count << " counters";
    }
}

TEST(RemainingSavePacket, RefusesAListOfAnotherRecord) {
    try {
        RemainingSavePacket::DecodeList(SaveFixture::Read("p1_score.dat"));
        FAIL() << "a score file read as counters";
    } catch (const Engine::Nrbf::FormatError& error) {
        EXPECT_EQ(error.Reason().rfind("expected a list of RemainingSavePacket, found System.", 0),
                  0u)
            << error.Reason();
    }
}

// The list's size is checked against its item array before any item is read.
TEST(RemainingSavePacket, RefusesASizeBeyondItsItems) {
    std::string bytes = RemainingSavePacket::EncodeList(Counters(2));
    const auto document = Engine::Nrbf::Reader::Read(bytes);
    // The second member of the root is the list's size, and offset is where its value lies in the
    // bytes. The lowest byte comes first, so changing it alone turns 2 into 5, one more than the 4
    // slots written for two items.
    const std::size_t size = document.objects[document.root].members[1].offset;
    bytes[size] = 5;
    try {
        RemainingSavePacket::DecodeList(bytes);
        FAIL() << "a list of 5 read from 4 slots";
    } catch (const Engine::Nrbf::FormatError& error) {
        EXPECT_EQ(error.Reason(), "list size 5 is beyond its item array of 4");
    }
}

}  // namespace
}  // namespace TarnwickGame
