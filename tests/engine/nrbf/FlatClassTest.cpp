/*
 * Checks reading and writing of classes with a fixed set of plain fields against byte strings put
 * together by hand. Reading goes through Reader::Read and then COUNT, which matches the members of
 * the document with its own fields by name and type and refuses a mismatch. Writing goes through
 * Writer, whose bytes must equal the expected records exactly.
 */
#include "engine/nrbf/FlatClass.h"

#include <gtest/gtest.h>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/NrbfBytes.h"
#include "engine/nrbf/Reader.h"

namespace Engine::Nrbf {
namespace {

using namespace NrbfBytes;

// A field's place here is the index used to read it: Int(0) is n and Flag(1) is on, whatever order
// the document has.
constexpr FieldShape COUNT_FIELDS[] = {{"n", FieldType::Int32}, {"on", FieldType::Boolean}};
const FlatClass COUNT("Count", COUNT_FIELDS);

// Class "Count" with the given members (name and type byte, additional info) in library 2.
std::string CountWith(const std::string& members, int count) {
    // The class record starts with its type 5 and object id 1. members holds all names, then a
    // type byte for each, then the primitive codes, and count must agree with it. The closing 2 is
    // the library id; the values follow after this string.
    return Header() + Library() + U8(5) + I32(1) + Str("Count") + I32(count) + members + I32(2);
}

// The document lists on before n, so its values are 1 and then 42, while the fields are still read
// as n and on.
TEST(FlatClass, MembersInAnotherOrderStillBindByName) {
    const auto document =
        Reader::Read(CountWith(Str("on") + Str("n") + U8(0) + U8(0) + U8(1) + U8(8), 2) + U8(1) +
                     I32(42) + End());
    const auto fields = COUNT.ReadRoot(document);
    EXPECT_EQ(fields.Int(0), 42);
    EXPECT_TRUE(fields.Flag(1));
}

TEST(FlatClass, RefusesUnexpectedMembers) {
    const std::pair<std::string, std::string> cases[] = {
        {CountWith(Str("n") + U8(0) + U8(8), 1) + I32(1) + End(),
         "class Count has 1 members, expected 2"},
        {CountWith(Str("n") + Str("off") + U8(0) + U8(0) + U8(8) + U8(1), 2) + I32(1) + U8(0) +
             End(),
         "class Count has no member on"},
        {CountWith(Str("n") + Str("on") + U8(0) + U8(0) + U8(8) + U8(8), 2) + I32(1) + I32(0) +
             End(),
         "member on of class Count is not of type bool"},
        {CountWith(Str("n") + Str("on") + U8(1) + U8(0) + U8(1), 2) + Null() + U8(0) + End(),
         "member n of class Count is not of type int"},
    };
    for (const auto& [bytes, reason] : cases) {
        try {
            COUNT.ReadRoot(Reader::Read(bytes));
            ADD_FAILURE() << "accepted, expected: " << reason;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.Reason(), reason);
            // The offset is that of the class record, which comes straight after the header and
            // the library, and not that of the faulty member.
            EXPECT_EQ(error.Offset(), Header().size() + Library().size());
        }
    }
}

TEST(FlatClass, WritesLaterInstancesAgainstTheFirstDescription) {
    Writer writer;
    std::int32_t nextId = 10;
    // One value per field: n uses the number 7 of the first, and on uses the flag of the empty
    // second, which is false.
    const FieldValue values[] = {{7, true, {}}, {}};
    writer.Header(1);
    writer.Library(2, "Lib");
    COUNT.Write(writer, 1, 2, std::span(values, 2), nextId);
    COUNT.WriteAgain(writer, 3, 1, std::span(values, 2), nextId);
    // CountWith begins with the header (17 bytes) and the library (9 bytes), so substr(26) drops
    // them here. The second instance is only record type 1, its own id 3, the id 1 of the instance
    // whose description it shares, and the values.
    EXPECT_EQ(writer.Bytes(),
              Header() + Library() +
                  CountWith(Str("n") + Str("on") + U8(0) + U8(0) + U8(8) + U8(1), 2).substr(26) +
                  I32(7) + U8(0) + U8(1) + I32(3) + I32(1) + I32(7) + U8(0));
}

TEST(Writer, NullRunsTakeTheShortestRecord) {
    // No nulls write nothing and one has a record of its own. Up to 255 the count fits the single
    // byte of record 13; from 256 on, record 14 takes four bytes.
    const std::pair<std::int32_t, std::string> cases[] = {{0, ""},
                                                          {1, Null()},
                                                          {2, U8(13) + U8(2)},
                                                          {255, U8(13) + U8(255)},
                                                          {256, U8(14) + I32(256)}};
    for (const auto& [count, bytes] : cases) {
        Writer writer;
        writer.Nulls(count);
        EXPECT_EQ(writer.Bytes(), bytes) << count;
    }
}

TEST(Writer, LongTextsGetMultiByteLengths) {
    Writer writer;
    writer.String(1, std::string(200, 'x'));
    // Lengths go out seven bits at a time, lowest first, with the high bit set while more follow:
    // 200 is 72 + 128, giving 0xC8 and then 0x01. The seven bytes are the record type, the id and
    // this length.
    EXPECT_EQ(writer.Bytes().substr(0, 7), U8(6) + I32(1) + "\xC8\x01");
    EXPECT_EQ(Reader::Read(Header() + writer.Bytes() + End()).objects[0].text,
              std::string(200, 'x'));
}

}  // namespace
}  // namespace Engine::Nrbf
