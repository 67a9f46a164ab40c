#pragma once
// Writes the records of one object graph in the order and form that the save files use. The
// caller decides the graph and its ids; the writer only encodes records, little-endian, with
// 7-bit length prefixes on every text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/nrbf/Document.h"

namespace Engine::Nrbf {

struct MemberShape {
    std::string_view name;
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string_view className;  // SystemClass and Class members
    std::int32_t libraryId = 0;  // Class members
};

class Writer {
public:
    void Header(std::int32_t rootId);
    void Library(std::int32_t id, std::string_view name);
    void ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                  std::span<const MemberShape> members, std::int32_t libraryId);
    void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                        std::span<const MemberShape> members);
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    // A single-dimension array; its elements follow as references, strings or null runs.
    void BinaryArray(std::int32_t id, std::int32_t length, const MemberShape& elementType);

    void Int32(std::int32_t value);
    void Boolean(bool value);
    void String(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    void Null();
    // A run of nulls in an array, in the shortest of the three null records.
    void Nulls(std::int32_t count);
    void End();

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }
    void Reserve(std::size_t size) { bytes_.reserve(size); }

private:
    void Record(RecordType type) { bytes_.push_back(static_cast<char>(type)); }
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Text(std::string_view text);
    void Members(std::string_view name, std::span<const MemberShape> members);
    void AdditionalInfo(const MemberShape& member);

    std::string bytes_;
};

}  // namespace Engine::Nrbf
