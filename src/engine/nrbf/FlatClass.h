#pragma once
// The shape of a class whose members are all ints, bools and strings, as the save records are:
// it writes an instance with its class description (or as a later instance that points at the
// first one's description) and binds a read instance after checking that the class has exactly
// these members with these types. Classes are matched by name alone, so the library a writer put
// them in does not matter.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Writer.h"

namespace Engine::Nrbf {

enum class FieldType : std::uint8_t { Int32, Boolean, String };

struct FieldShape {
    std::string_view name;
    FieldType type = FieldType::Int32;
};

// One member's value to write; a string member with no text is written as the null record.
struct FieldValue {
    std::int32_t number = 0;
    bool flag = false;
    std::optional<std::string_view> text;
};

class FlatClass {
public:
    static constexpr std::size_t MAX_FIELDS = 16;

    FlatClass(std::string_view name, std::span<const FieldShape> fields);

    std::string_view Name() const { return name_; }
    std::size_t FieldCount() const { return fields_.size(); }
    std::span<const MemberShape> Members() const { return members_; }
    std::span<const FieldShape> FieldShapes() const { return fields_; }

    // The first instance carries the class description; nextId numbers its strings.
    void Write(Writer& writer, std::int32_t id, std::int32_t libraryId,
               std::span<const FieldValue> values, std::int32_t& nextId) const;
    // Every later instance points at the first one's description.
    void WriteAgain(Writer& writer, std::int32_t id, std::int32_t metadataId,
                    std::span<const FieldValue> values, std::int32_t& nextId) const;

    // A read instance, its members in the order of the fields given to the constructor.
    class Fields {
    public:
        std::int32_t Int(std::size_t field) const { return Member(field).number; }
        bool Flag(std::size_t field) const { return Member(field).flag; }
        // The text of a string member, or nothing when the file holds null there.
        std::optional<std::string> Text(std::size_t field) const;
        // The offset of a member's value, for messages about what it holds.
        std::size_t Offset(std::size_t field) const { return Member(field).offset; }

    private:
        friend class FlatClass;
        const Value& Member(std::size_t field) const { return object_->members[slots_[field]]; }
        const Document* document_ = nullptr;
        const Object* object_ = nullptr;
        std::array<std::uint8_t, MAX_FIELDS> slots_{};
    };

    // A whole file whose root is one instance of this class.
    std::string WriteFile(std::string_view library, std::span<const FieldValue> values) const;
    // The root of a document read as an instance of this class.
    Fields ReadRoot(const Document& document) const {
        return Read(document, document.objects[document.root]);
    }

    // Throws FormatError when the object is not an instance of this class with these members.
    Fields Read(const Document& document, const Object& object) const;
    // The same for one of many instances in a row: an instance of the class that `previous` was
    // bound from has been checked already and takes its member slots unchanged.
    Fields ReadNext(const Fields& previous, const Document& document, const Object& object) const;

private:
    void WriteValues(Writer& writer, std::span<const FieldValue> values,
                     std::int32_t& nextId) const;

    std::string name_;
    std::vector<FieldShape> fields_;
    std::vector<MemberShape> members_;
};

}  // namespace Engine::Nrbf
