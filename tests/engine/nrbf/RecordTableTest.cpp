/*
 * Round-trips a small struct through RecordTable, singly with Encode and Decode and as a vector
 * with EncodeList and DecodeList, and compares the result by value. The table maps member names to
 * member pointers, so one description serves both directions.
 */
#include "engine/nrbf/RecordTable.h"

#include <gtest/gtest.h>

namespace Engine::Nrbf {
namespace {

struct Tally {
    std::int32_t count = 0;
    bool open = false;
    std::optional<std::string> label;

    bool operator==(const Tally&) const = default;
};

const RecordTable<Tally>& Table() {
    static constexpr RecordMember<Tally> MEMBERS[] = {
        {"n", &Tally::count},
        {"on", &Tally::open},
        {"label", &Tally::label},
    };
    static const RecordTable<Tally> table("Tally", MEMBERS);
    return table;
}

TEST(RecordTable, OneRecordReadsBackAsWritten) {
    // A missing label and an empty one are separate cases and must not turn into each other.
    const Tally cases[] = {{-7, true, "seven"}, {0, false, std::nullopt}, {1, false, ""}};
    for (const Tally& tally : cases) {
        EXPECT_EQ(Table().Decode(Table().Encode(tally, "Lib")), tally) << tally.count;
    }
}

TEST(RecordTable, ListsReadBackAsWritten) {
    const std::vector<Tally> lists[] = {
        {},
        {{3, true, std::nullopt}},
        {{1, false, "a"}, {2, true, std::nullopt}, {3, false, "c"}, {4, true, "d"}, {5, true, ""}},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(Table().DecodeList(Table().EncodeList(list, "Lib")), list) << list.size();
    }
}

}  // namespace
}  // namespace Engine::Nrbf
