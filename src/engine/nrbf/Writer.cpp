/*
 * Appends records to one growing byte string, each as a type byte followed by its fields in a
 * fixed order. The caller keeps the graph consistent: the header comes first, the values of a
 * class or array follow its record and match the announced count, and End comes last. Fixed-width
 * numbers go through Int32 and strings through Text.
 */
#include "engine/nrbf/Writer.h"

#include <utility>

namespace Engine::Nrbf {

void Writer::Int32(std::int32_t value) {
    // Shifting the unsigned form gives the two's complement bytes of a negative number: -1 becomes
    // four FF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        Byte(static_cast<std::uint8_t>(bits >> shift));
    }
}

void Writer::Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits at a time, lowest first, with the top bit meaning that more follow: 300 is
    // written as AC 02. An empty text is a single 0 byte.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.append(text);
}

void Writer::Header(std::int32_t rootId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void Writer::Library(std::int32_t id, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(id);
    Text(name);
}

void Writer::AdditionalInfo(const MemberShape& member) {
    switch (member.binary) {
        case BinaryType::Primitive:
            Byte(static_cast<std::uint8_t>(member.primitive));
            break;
        case BinaryType::SystemClass:
            Text(member.className);
            break;
        case BinaryType::Class:
            Text(member.className);
            Int32(member.libraryId);
            break;
        // The other kinds add no bytes at all, so the kind byte alone tells a reader whether
        // anything is to be read here.
        default:
            break;
    }
}

void Writer::Members(std::string_view name, std::span<const MemberShape> members) {
    Text(name);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const MemberShape& member : members) {
        Text(member.name);
    }
    // Names, kinds and additional details form three separate runs in the record, so these loops
    // cannot be merged.
    for (const MemberShape& member : members) {
        Byte(static_cast<std::uint8_t>(member.binary));
    }
    for (const MemberShape& member : members) {
        AdditionalInfo(member);
    }
}

void Writer::ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      std::span<const MemberShape> members,
                                      std::int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(id);
    Members(name, members);
    Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                            std::span<const MemberShape> members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    Int32(id);
    Members(name, members);
}

// Takes its members from the class record already written under metadataId, so only the values
// follow, in that record's order.
void Writer::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void Writer::BinaryArray(std::int32_t id, std::int32_t length, const MemberShape& elementType) {
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(0);  // a single array
    // One dimension, hence the single length after it.
    Int32(1);
    Int32(length);
    Byte(static_cast<std::uint8_t>(elementType.binary));
    AdditionalInfo(elementType);
}

void Writer::Boolean(bool value) {
    Byte(value ? 1 : 0);
}

void Writer::String(std::int32_t id, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(id);
    Text(text);
}

void Writer::Reference(std::int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void Writer::Null() {
    Record(RecordType::ObjectNull);
}

void Writer::Nulls(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void Writer::End() {
    Record(RecordType::MessageEnd);
}

}  // namespace Engine::Nrbf
