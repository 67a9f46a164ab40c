/*
 * Feeds hand-made serialization records to Reader::Read and checks both sides of its contract:
 * malformed input throws a FormatError with a byte offset and a reason, and well-formed input
 * becomes a Document. Most refusals are a table of byte strings run through one parameterized
 * test; reference chains over the depth limit are built in a loop instead. The accepting tests
 * mostly start at document.root, an index into objects, then follow member values with At and
 * class descriptions with ClassOf. Expected offsets are sums of helper sizes, so changing a helper
 * in NrbfBytes.h shifts them.
 */
#include "engine/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/NrbfBytes.h"

namespace Engine::Nrbf {
namespace {

using namespace NrbfBytes;

struct Rejection {
    const char* name;
    std::string bytes;
    // Counted from the start of the data, and not always to the same depth. A repeated object id
    // is reported at the start of its record (24 in DuplicateId), a repeated library id at the id
    // field itself (27, one past the type byte at 26).
    std::size_t offset;
    std::string reason;  // the start of the reason
};

// Each Box stops right before its member's value, so appending the next Box nests it inline in the
// previous one. The single Null closes the innermost, and no references are involved.
std::string DeepBoxes(int depth) {
    std::string bytes = Header() + Library();
    for (int i = 1; i <= depth; ++i) {
        bytes += Box(i);
    }
    return bytes + Null() + End();
}

// Header takes 17 bytes (a type byte and four integers) and Library 9, so H is 26. Note, Box and
// NoteArray then take 24, 32 and 24 bytes up to their first value, which is why many expected
// offsets read H + 24 or H + 32.
const std::size_t H = Header().size() + Library().size();  // where the first object starts

class ReaderRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(ReaderRejects, WithOffsetAndReason) {
    const Rejection& c = GetParam();
    try {
        Reader::Read(c.bytes);
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        // Only the start is compared, so a table entry may leave out the tail of a long reason;
        // the full text is printed on a mismatch.
        EXPECT_EQ(error.Reason().substr(0, c.reason.size()), c.reason) << error.Reason();
        EXPECT_EQ(error.Offset(), c.offset) << error.Reason();
    }
}

// Offsets can be checked by adding sizes. In LongCycle the closing reference follows Box(1), a
// 5-byte Ref and Box(3): 32 + 5 + 32 gives H + 69. In InvalidUtf8 the text begins at 23 and its
// first byte is good, so the fault is at 24. HugeArrayOfNothing declares 2147483647 elements but
// has to fail at the first one, on the end record. InlineNestingTooDeep fails where the last of
// its MAX_DEPTH + 2 boxes starts, with MAX_DEPTH + 1 boxes before it. Case names become test
// names, so they need to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    HandMade, ReaderRejects,
    ::testing::Values(
        Rejection{"Empty", "", 0, "the data ends inside the serialization header"},
        Rejection{"NoHeader", Library() + End(), 0,
                  "the file does not start with a serialization header"},
        Rejection{"ShortHeader", Header().substr(0, 7), 5, "the data ends inside"},
        Rejection{"WrongVersion", U8(0) + I32(1) + I32(-1) + I32(2) + I32(0) + End(), 9,
                  "format version 2.0 is not 1.0"},
        Rejection{"RootIdZero", Header(0) + End(), 1, "the root object id is 0"},
        Rejection{"UnknownRecord", Header() + U8(0x30), 17, "unknown record type 48"},
        Rejection{"SecondHeader", Header() + Header(), 17, "record type 0 (serialization header)"},
        Rejection{"NullAtTopLevel", Header() + Null() + End(), 17,
                  "record type 10 (ObjectNull) is not allowed here"},
        Rejection{"UnsupportedRecord", Header() + U8(15) + I32(1), 17,
                  "record type 15 (ArraySinglePrimitive) is not allowed here"},
        Rejection{"NoEnd", Header() + String(1, "a"), 24, "the data ends inside a record type"},
        Rejection{"BytesAfterEnd", Header() + String(1, "a") + End() + U8(0), 25,
                  "1 bytes after the end record"},
        Rejection{"ObjectIdZero", Header() + String(0, "a") + End(), 17, "object id 0"},
        Rejection{"DuplicateId", Header() + String(1, "a") + String(1, "b") + End(), 24,
                  "object id 1 is defined twice"},
        Rejection{"RootMissing", Header(7) + String(1, "a") + End(), 1,
                  "the root object 7 is not in the file"},
        Rejection{"UnresolvedReference", Header() + Library() + Note(1) + Ref(9) + End(), H + 24,
                  "member text of Note refers to object 9, which the file never defines"},
        Rejection{"StringMemberRefersToClass",
                  Header() + Library() + Note(1) + Ref(3) + Note(3) + Null() + End(), H + 24,
                  "member text of Note expects a string but refers to object 3"},
        Rejection{"ObjectMemberRefersToString",
                  Header() + Library() + Box(1) + Ref(3) + String(3, "a") + End(), H + 32,
                  "member inner of Box expects an object but refers to string 3"},
        Rejection{"ObjectMemberHoldsString", Header() + Library() + Box(1) + String(3, "a") + End(),
                  H + 32, "member inner expects an object but holds a string"},
        Rejection{"StringMemberHoldsObject",
                  Header() + Library() + Note(1) + Note(3) + Null() + End(), H + 24,
                  "member text expects a string but holds an object"},
        Rejection{"NullRunAsMember", Header() + Library() + Note(1) + U8(13) + U8(2) + End(),
                  H + 24, "record type 13 (ObjectNullMultiple256) is not allowed in member text"},
        Rejection{"MetadataUnknown", Header() + U8(1) + I32(1) + I32(5) + End(), 22,
                  "class record refers to class metadata of object 5"},
        Rejection{"MetadataOfAString", Header() + String(3, "a") + U8(1) + I32(1) + I32(3) + End(),
                  29, "class record refers to object 3, which is not a class"},
        Rejection{"LibraryBeforeUse", Header() + Note(1) + Null() + End(), 37,
                  "library id 2 is not defined before its use"},
        Rejection{"LibraryTwice", Header() + Library() + Library() + End(), 27,
                  "library id 2 is defined twice"},
        Rejection{"LibraryIdZero", Header() + Library(0) + End(), 18, "library id 0"},
        Rejection{"MemberCountBeyondData",
                  Header() + U8(5) + I32(1) + Str("A") + I32(1000000) + End(), 24,
                  "member count 1000000 is beyond the data"},
        Rejection{"NegativeMemberCount", Header() + U8(5) + I32(1) + Str("A") + I32(-1) + End(), 24,
                  "member count -1 is beyond the data"},
        Rejection{"UnsupportedPrimitive",
                  Header() + U8(5) + I32(1) + Str("A") + I32(1) + Str("d") + U8(0) + U8(6) +
                      I32(2) + End(),
                  31, "primitive type 6 is not supported"},
        Rejection{"UnsupportedMemberType",
                  Header() + U8(5) + I32(1) + Str("A") + I32(1) + Str("o") + U8(2) + End(), 24,
                  "member type 2 is not supported"},
        Rejection{"BoolNeitherZeroNorOne", Header() + Library() + Count(1) + I32(5) + U8(2) + End(),
                  H + 32, "member on holds 2, which is not a bool"},
        Rejection{"ArrayRunsPastTheData", Header() + Library() + NoteArray(1, 3) + Null(), H + 25,
                  "array 1 of length 3 runs past the end of the data after 1 elements"},
        Rejection{"HugeArrayOfNothing", Header() + Library() + NoteArray(1, 0x7FFFFFFF) + End(),
                  H + 24, "record type 11 (MessageEnd) is not allowed in member array 1"},
        Rejection{"NullRunBeyondArray",
                  Header() + Library() + NoteArray(1, 3) + Null() + U8(13) + U8(5) + End(), H + 25,
                  "null run of 5 goes beyond array 1 (2 elements left)"},
        Rejection{"LongNullRunBeyondArray",
                  Header() + Library() + NoteArray(1, 300) + U8(14) + I32(301) + End(), H + 24,
                  "null run of 301 goes beyond array 1 (300 elements left)"},
        Rejection{"NullRunOfZero", Header() + Library() + NoteArray(1, 3) + U8(13) + U8(0) + End(),
                  H + 24, "null run of 0 in array 1"},
        Rejection{"NegativeArrayLength", Header() + Library() + NoteArray(1, -1) + End(), H + 10,
                  "array length -1 is negative"},
        Rejection{"JaggedArray",
                  Header() + U8(7) + I32(1) + U8(1) + I32(1) + I32(0) + U8(1) + End(), 22,
                  "array shape 1 is not supported"},
        Rejection{"InvalidUtf8", Header() + String(1, "a\xC3(") + End(), 24,
                  "a string is not valid UTF-8"},
        Rejection{"OverlongUtf8", Header() + String(1, "\xC0\xAF") + End(), 23,
                  "a string is not valid UTF-8"},
        Rejection{"Utf8Surrogate", Header() + String(1, "\xED\xA0\x80") + End(), 23,
                  "a string is not valid UTF-8"},
        Rejection{"StringBeyondFile", Header() + U8(6) + I32(1) + U8(50) + "abc" + End(), 22,
                  "a string is 50 bytes long but only 4 bytes are left"},
        Rejection{"LengthPrefixTooLong", Header() + U8(6) + I32(1) + "\xFF\xFF\xFF\xFF\x7F" + End(),
                  22, "the length of a string is out of range"},
        Rejection{"Cycle", Header() + Library() + Box(1) + Ref(1) + End(), H + 32,
                  "object 1 refers back to object 1: a cycle"},
        Rejection{"LongCycle", Header() + Library() + Box(1) + Ref(3) + Box(3) + Ref(1) + End(),
                  H + 69, "object 3 refers back to object 1: a cycle"},
        Rejection{"InlineNestingTooDeep", DeepBoxes(Reader::MAX_DEPTH + 2),
                  H + 32 * (Reader::MAX_DEPTH + 1), "records nested deeper than 16"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the boxes stand side by side at the top level and are linked only by references, so the
// limit on inline nesting does not come into play and the depth has to be found by following the
// links.
TEST(Reader, RefusesReferenceChainsDeeperThanTheLimit) {
    std::string bytes = Header() + Library();
    // One link more than allowed: with a limit of 16, boxes 1 to 17 each refer to the next, and
    // box 18 ends the chain with a null.
    const int depth = Reader::MAX_DEPTH + 1;
    for (int i = 1; i <= depth; ++i) {
        bytes += Box(i) + Ref(i + 1);
    }
    bytes += Box(depth + 1) + Null() + End();
    EXPECT_THROW(
        {
            try {
                Reader::Read(bytes);
            } catch (const FormatError& error) {
                EXPECT_EQ(error.Reason(), "objects nested deeper than 16");
                // Thrown on so that EXPECT_THROW sees the exception; the inner catch exists only
                // to check the reason.
                throw;
            }
        },
        FormatError);
}

// What a real formatter writes beyond the simplest graph must load.
TEST(Reader, AcceptsRepeatedStringsAsReferences) {
    // The string 3 is written inline as the first Note's value. The type 1 record after it defines
    // object 4 with the class description of object 1, and its value is a reference back to string
    // 3.
    const auto document = Reader::Read(Header() + Library() + Note(1) + String(3, "same") + U8(1) +
                                       I32(4) + I32(1) + Ref(3) + End());
    // The three are Note 1, string 3 and Note 4. A string counts as an object of its own, even
    // when written inside a member.
    ASSERT_EQ(document.objects.size(), 3u);
    const Object& later = document.objects[2];
    EXPECT_EQ(later.kind, Object::Kind::Class);
    EXPECT_EQ(document.ClassOf(later).name, "Note");
    EXPECT_EQ(document.At(later.members[0]).text, "same");
}

TEST(Reader, AcceptsForwardReferencesAndLibrariesJustBeforeUse) {
    // Object 1 refers to object 5 before that exists, so references can only be resolved once the
    // records are read. Library 7 appears between two objects, just ahead of the class that needs
    // it, and carries the same name "Lib" as library 2.
    const auto document = Reader::Read(Header() + Library() + Box(1) + Ref(5) + Library(7) + U8(5) +
                                       I32(5) + Str("Box") + I32(1) + Str("inner") + U8(4) +
                                       Str("Box") + I32(7) + I32(7) + Null() + End());
    const Object& root = document.objects[document.root];
    const Object& inner = document.At(root.members[0]);
    EXPECT_EQ(inner.id, 5);
    EXPECT_EQ(document.ClassOf(inner).libraryName, "Lib");
    EXPECT_EQ(inner.members[0].kind, Value::Kind::Null);
}

TEST(Reader, ArrayHoldsOnlyItsPresentElementsAtTheirIndices) {
    // The 300 slots are filled as follows: a null at 0, a reference at 1, a run of 7 nulls over 2
    // to 8, a reference at 9, and a run of 290 over 10 to 299. Both run forms have to advance the
    // index by their full count, or the second element would not land on 9.
    const auto document =
        Reader::Read(Header() + Library() + NoteArray(1, 300) + Null() + Ref(3) + U8(13) + U8(7) +
                     Ref(3) + U8(14) + I32(290) + Note(3) + Null() + End());
    const Object& array = document.objects[document.root];
    // Nulls are not stored; they show only as gaps between the indices and in length.
    ASSERT_EQ(array.elements.size(), 2u);
    EXPECT_EQ(array.elements[0].index, 1);
    EXPECT_EQ(array.elements[1].index, 9);
    EXPECT_EQ(array.length, 300);
}

// The document keeps what it read: texts and names stay readable after the caller's buffer is
// gone and after the document has been moved.
TEST(Reader, DocumentOutlivesItsInputAndSurvivesAMove) {
    auto input = std::make_unique<std::string>(
        Header() + Library() + Note(1) + String(3, "a text longer than any small buffer") + End());
    Document read = Reader::Read(*input);
    // Overwritten before it is freed, so that a view still pointing into the input would show
    // changed bytes instead of passing by luck.
    std::fill(input->begin(), input->end(), '\xFF');
    input.reset();
    // A move can relocate the characters of short strings held inline, so short names and a long
    // text are both checked afterwards.
    const Document document = std::move(read);
    const Object& root = document.objects[document.root];
    EXPECT_EQ(document.ClassOf(root).name, "Note");
    EXPECT_EQ(document.ClassOf(root).memberNames[0], "text");
    EXPECT_EQ(document.At(root.members[0]).text, "a text longer than any small buffer");
}

// An object written inside another's members finishes first; each must still get its own values.
TEST(Reader, ObjectsWrittenInsideMembersKeepTheirOwnValues) {
    const std::string pair = Str("Pair") + I32(2) + Str("inner") + Str("n") + U8(4) + U8(0) +
                             Str("Pair") + I32(2) + U8(8) + I32(2);
    // Object 3 starts in the inner member of object 1 and borrows the description of object 1,
    // which therefore has to be on record before object 1 is complete. Its own values are the null
    // and 7; the 5 that follows belongs to object 1 again.
    const auto document = Reader::Read(Header() + Library() + U8(5) + I32(1) + pair +  //
                                       U8(1) + I32(3) + I32(1) + Null() + I32(7) +     //
                                       I32(5) + End());
    const Object& root = document.objects[document.root];
    ASSERT_EQ(root.members.size(), 2u);
    // If the two sets of values were mixed up, 7 would turn up here.
    EXPECT_EQ(root.members[1].number, 5);
    const Object& inner = document.At(root.members[0]);
    EXPECT_EQ(inner.id, 3);
    ASSERT_EQ(inner.members.size(), 2u);
    EXPECT_EQ(inner.members[0].kind, Value::Kind::Null);
    EXPECT_EQ(inner.members[1].number, 7);
}

TEST(Reader, ReadsIntsBoolsAndTextsExactly) {
    // The lowest 32-bit integer is written as a subtraction because 2147483648 does not fit an int
    // literal. It checks that the sign bit survives the byte-by-byte assembly.
    const auto document =
        Reader::Read(Header() + Library() + Count(1) + I32(-2147483647 - 1) + U8(1) + End());
    const Object& root = document.objects[document.root];
    EXPECT_EQ(root.members[0].number, -2147483647 - 1);
    EXPECT_TRUE(root.members[1].flag);
    const std::string chinese = "随机";
    // A lone string is a valid root, and its length prefix counts UTF-8 bytes, not characters.
    EXPECT_EQ(Reader::Read(Header() + String(1, chinese) + End()).objects[0].text, chinese);
}

}  // namespace
}  // namespace Engine::Nrbf
