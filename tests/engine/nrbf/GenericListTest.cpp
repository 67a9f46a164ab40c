/*
 * Checks that lists of flat classes survive a write and a read, and that malformed lists are
 * refused with the exact reason. Input comes from GenericList::Write for the round trip and from
 * byte strings assembled with the NrbfBytes helpers for unusual layouts and faults. Both take the
 * same path: Reader::Read turns the bytes into a Document, then GenericList::Items picks the root
 * list's items out of it against the expected class. The hand-made lists share their ids: 1 is the
 * list, 2 the library and 3 the item array.
 */
#include "engine/nrbf/GenericList.h"

#include <gtest/gtest.h>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/NrbfBytes.h"
#include "engine/nrbf/Reader.h"

namespace Engine::Nrbf {
namespace {

using namespace NrbfBytes;

// Has to describe the same class as the Note helper in NrbfBytes.h, one string member named text,
// or the rejection cases would fail for the wrong reason.
constexpr FieldShape NOTE_FIELDS[] = {{"text", FieldType::String}};
const FlatClass NOTE("Note", NOTE_FIELDS);

// A list of Note whose item array and items follow.
std::string ListOfNotes(std::int32_t size, std::int32_t itemsId = 3) {
    // The three member types (4, 0, 0) come first, then the extra data for each in turn: class
    // Note[] in library 2, then 8 and 8 for the two integers. The values close the record, with
    // size written a second time as _version. The string ends there, so the caller has to append
    // the object whose id is itemsId.
    return Header() + Library() + U8(4) + I32(1) +
           Str("System.Collections.Generic.List`1[[Note, Lib]]") + I32(3) + Str("_items") +
           Str("_size") + Str("_version") + U8(4) + U8(0) + U8(0) + Str("Note[]") + I32(2) + U8(8) +
           U8(8) + Ref(itemsId) + I32(size) + I32(size);
}

TEST(GenericList, CapacityGrowsAsTheRuntimeGrowsIt) {
    // Capacity starts at 4 and doubles until the count fits: 5 needs 8, 9 needs 16, and 300 passes
    // 256 and lands on 512. An empty list gets no slots.
    const std::pair<std::size_t, std::int32_t> cases[] = {{0, 0}, {1, 4},  {4, 4},    {5, 8},
                                                          {8, 8}, {9, 16}, {300, 512}};
    for (const auto& [count, capacity] : cases) {
        EXPECT_EQ(GenericList::Capacity(count), capacity) << count;
    }
}

TEST(GenericList, WrittenListReadsBackWithNullTailsOfEveryForm) {
    // With the capacities checked above, the null tails behind the items are 0, 1, 0, 2 and 212
    // long; 254 items sit in an array of 256, for example.
    for (std::size_t count : {0u, 3u, 4u, 254u, 300u}) {
        const std::string bytes =
            GenericList::Write(NOTE, "Lib", count, [](std::size_t i, std::span<FieldValue> values) {
                // Items 0, 3, 6 and so on are left untouched, so an unset text has to come back as
                // null.
                if (i % 3 != 0) {
                    values[0].text = "n";
                }
            });
        const Document document = Reader::Read(bytes);
        const auto items = GenericList::Items(document, NOTE);
        ASSERT_EQ(items.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(items[i].Text(0).has_value(), i % 3 != 0) << i;
        }
    }
}

// Items need not share one class description: a writer may describe the same class again with
// its members in another order, and each item must be read through its own description.
TEST(GenericList, ItemsOfOneClassDescribedTwiceInDifferentOrders) {
    // Text(0) and Int(1) below index by this order, whatever order the bytes use.
    constexpr FieldShape PAIR_FIELDS[] = {{"text", FieldType::String}, {"n", FieldType::Int32}};
    const FlatClass pair("Pair", PAIR_FIELDS);
    const std::string textFirst =
        Str("Pair") + I32(2) + Str("text") + Str("n") + U8(1) + U8(0) + U8(8) + I32(2);
    // The type bytes of both members precede the extra data, so the 8 for the integer stands after
    // them in either order.
    const std::string numberFirst =
        Str("Pair") + I32(2) + Str("n") + Str("text") + U8(0) + U8(1) + U8(8) + I32(2);
    // The array has 4 slots: references to 4, 5 and 6, then a null. Object 4 uses textFirst and
    // object 5 numberFirst. Object 6 is a type 1 record that borrows the description of object 5,
    // so its values come as 3 and then "c".
    const std::string bytes = Header() + Library() + U8(4) + I32(1) +
                              Str("System.Collections.Generic.List`1[[Pair, Lib]]") + I32(3) +
                              Str("_items") + Str("_size") + Str("_version") + U8(4) + U8(0) +
                              U8(0) + Str("Pair[]") + I32(2) + U8(8) + U8(8) + Ref(3) + I32(3) +
                              I32(3) + U8(7) + I32(3) + U8(0) + I32(1) + I32(4) + U8(4) +
                              Str("Pair") + I32(2) + Ref(4) + Ref(5) + Ref(6) + Null() +  //
                              U8(5) + I32(4) + textFirst + String(7, "a") + I32(1) +      //
                              U8(5) + I32(5) + numberFirst + I32(2) + String(8, "b") +    //
                              U8(1) + I32(6) + I32(5) + I32(3) + String(9, "c") + End();
    const Document document = Reader::Read(bytes);
    const auto items = GenericList::Items(document, pair);
    ASSERT_EQ(items.size(), 3u);
    const std::pair<const char*, std::int32_t> expected[] = {{"a", 1}, {"b", 2}, {"c", 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].Text(0), expected[i].first) << i;
        EXPECT_EQ(items[i].Int(1), expected[i].second) << i;
    }
}

struct Rejection {
    const char* name;
    std::string bytes;
    std::string reason;
};

class GenericListRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(GenericListRejects, WithAClearReason) {
    try {
        GenericList::Items(Reader::Read(GetParam().bytes), NOTE);
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_EQ(error.Reason(), GetParam().reason);
    }
}

// A null is refused only within the list's size: NullItem has size 2 and a null in slot 1, while
// nulls past the size are ordinary spare capacity. ItemsNotAnArray is refused even though its size
// is 0.
INSTANTIATE_TEST_SUITE_P(
    HandMade, GenericListRejects,
    ::testing::Values(Rejection{"SizeBeyondArray",
                                ListOfNotes(5) + NoteArray(3, 4) + U8(13) + U8(4) + End(),
                                "list size 5 is beyond its item array of 4"},
                      Rejection{"NegativeSize",
                                ListOfNotes(-1) + NoteArray(3, 4) + U8(13) + U8(4) + End(),
                                "list size -1 is beyond its item array of 4"},
                      Rejection{"NullItem",
                                ListOfNotes(2) + NoteArray(3, 4) + Ref(4) + U8(13) + U8(3) +
                                    Note(4) + Null() + End(),
                                "item 1 of the list is null"},
                      Rejection{"ItemsNotAnArray", ListOfNotes(0) + Note(3) + Null() + End(),
                                "the list's _items refers to object 3, which is not an array"},
                      Rejection{"ItemOfAnotherClass",
                                ListOfNotes(1) + NoteArray(3, 4) + Ref(4) + U8(13) + U8(3) +
                                    Count(4) + I32(1) + U8(0) + End(),
                                "expected class Note, found class Count"},
                      Rejection{"RootNotAList", Header() + Library() + Note(1) + Null() + End(),
                                "expected a list of Note, found Note"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Nrbf
