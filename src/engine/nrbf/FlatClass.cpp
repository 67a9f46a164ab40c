/*
 * Writes and reads instances of one class whose members are ints, bools and strings, against the
 * field list given to the constructor. Writing emits a class record, either with the full
 * description or referring to an earlier one, and then the values in declared order. Reading
 * checks an object's class description against the list and returns Fields, which maps a declared
 * field index to the member's slot in the file. Fields points at the document and the object, so
 * both must outlive it.
 */
#include "engine/nrbf/FlatClass.h"

#include <fmt/format.h>

#include "engine/Error.h"
#include "engine/nrbf/FormatError.h"

namespace Engine::Nrbf {

namespace {

const char* TypeName(FieldType type) {
    switch (type) {
        case FieldType::Int32:
            return "int";
        case FieldType::Boolean:
            return "bool";
        case FieldType::String:
            return "string";
    }
    return "?";
}

// The primitive type is compared only when binary is Primitive, because a member of another kind
// still carries the default Int32 there.
bool Matches(const MemberType& member, FieldType type) {
    switch (type) {
        case FieldType::Int32:
            return member.binary == BinaryType::Primitive &&
                   member.primitive == PrimitiveType::Int32;
        case FieldType::Boolean:
            return member.binary == BinaryType::Primitive &&
                   member.primitive == PrimitiveType::Boolean;
        case FieldType::String:
            return member.binary == BinaryType::String;
    }
    return false;
}

const char* KindName(Object::Kind kind) {
    switch (kind) {
        case Object::Kind::String:
            return "a string";
        case Object::Kind::Class:
            return "a class";
        case Object::Kind::Array:
            return "an array";
    }
    return "?";
}

}  // namespace

FlatClass::FlatClass(std::string_view name, std::span<const FieldShape> fields)
    : name_(name), fields_(fields.begin(), fields.end()) {
    // The bound is checked once here, so that Read can fill its slots by field index without
    // checking again.
    if (fields_.size() > MAX_FIELDS) {
        throw Engine::Error(fmt::format("class {} has more than {} members", name_, MAX_FIELDS));
    }
    for (const FieldShape& field : fields_) {
        MemberShape member;
        member.name = field.name;
        if (field.type == FieldType::String) {
            member.binary = BinaryType::String;
        } else {
            member.primitive =
                field.type == FieldType::Int32 ? PrimitiveType::Int32 : PrimitiveType::Boolean;
        }
        members_.push_back(member);
    }
}

// The values must match the fields in number and order. nextId is the id for the next string and
// is moved past those used, so the caller can go on numbering from it.
void FlatClass::WriteValues(Writer& writer, std::span<const FieldValue> values,
                            std::int32_t& nextId) const {
    if (values.size() != fields_.size()) {
        throw Engine::Error(fmt::format("{} values given for class {} of {} members", values.size(),
                                        name_, fields_.size()));
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldValue& value = values[i];
        switch (fields_[i].type) {
            case FieldType::Int32:
                writer.Int32(value.number);
                break;
            case FieldType::Boolean:
                writer.Boolean(value.flag);
                break;
            case FieldType::String:
                // A missing text is written as a null record and uses no id: with nextId at 3, the
                // texts "a", none, "b" take the ids 3 and 4.
                if (value.text) {
                    writer.String(nextId++, *value.text);
                } else {
                    writer.Null();
                }
                break;
        }
    }
}

void FlatClass::Write(Writer& writer, std::int32_t id, std::int32_t libraryId,
                      std::span<const FieldValue> values, std::int32_t& nextId) const {
    writer.ClassWithMembersAndTypes(id, name_, members_, libraryId);
    WriteValues(writer, values, nextId);
}

// Leaves out the member names and types and refers to an earlier record of the class instead, so
// metadataId must be the id of one already written with its description.
void FlatClass::WriteAgain(Writer& writer, std::int32_t id, std::int32_t metadataId,
                           std::span<const FieldValue> values, std::int32_t& nextId) const {
    writer.ClassWithId(id, metadataId);
    WriteValues(writer, values, nextId);
}

std::string FlatClass::WriteFile(std::string_view library,
                                 std::span<const FieldValue> values) const {
    constexpr std::int32_t ROOT_ID = 1;
    constexpr std::int32_t LIBRARY_ID = 2;
    Writer writer;
    writer.Reserve(256 + library.size());
    writer.Header(ROOT_ID);
    writer.Library(LIBRARY_ID, library);
    // The root and the library hold 1 and 2, so the strings are numbered from 3.
    std::int32_t nextId = LIBRARY_ID + 1;
    Write(writer, ROOT_ID, LIBRARY_ID, values, nextId);
    writer.End();
    return writer.Take();
}

// A null member gives nothing, which is distinct from an empty text. The text is copied, so the
// result does not depend on the document's bytes.
std::optional<std::string> FlatClass::Fields::Text(std::size_t field) const {
    const Value& value = Member(field);
    if (value.kind != Value::Kind::Object) {
        return std::nullopt;
    }
    return std::string(document_->At(value).text);
}

FlatClass::Fields FlatClass::ReadNext(const Fields& previous, const Document& document,
                                      const Object& object) const {
    // Objects that share a class description have the same slots, so the earlier checks and
    // mapping are reused and just the object is replaced. previous must come from this same
    // FlatClass, since the class name is not compared here.
    if (previous.document_ == &document && object.kind == Object::Kind::Class &&
        object.classInfo == previous.object_->classInfo) {
        Fields bound = previous;
        bound.object_ = &object;
        return bound;
    }
    return Read(document, object);
}

FlatClass::Fields FlatClass::Read(const Document& document, const Object& object) const {
    // Tested before the class is looked up, because classInfo defaults to 0 in a string or array
    // and would name the first class.
    if (object.kind != Object::Kind::Class) {
        throw FormatError(object.offset, fmt::format("expected a {} record, found {}", name_,
                                                     KindName(object.kind)));
    }
    const ClassInfo& info = document.ClassOf(object);
    if (info.name != name_) {
        throw FormatError(info.offset,
                          fmt::format("expected class {}, found class {}", name_, info.name));
    }
    if (info.memberNames.size() != fields_.size()) {
        throw FormatError(info.offset, fmt::format("class {} has {} members, expected {}", name_,
                                                   info.memberNames.size(), fields_.size()));
    }
    Fields bound;
    bound.document_ = &document;
    bound.object_ = &object;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Members are usually in declared order; look further only when they are not.
        std::size_t slot = i;
        // With the fields a, b and a file that holds b, a, the slots become 1 and 0. The counts
        // were found equal above, so slot i exists.
        if (info.memberNames[slot] != fields_[i].name) {
            slot = 0;
            while (slot < info.memberNames.size() && info.memberNames[slot] != fields_[i].name) {
                ++slot;
            }
            if (slot == info.memberNames.size()) {
                throw FormatError(info.offset,
                                  fmt::format("class {} has no member {}", name_, fields_[i].name));
            }
        }
        if (!Matches(info.memberTypes[slot], fields_[i].type)) {
            throw FormatError(
                info.offset, fmt::format("member {} of class {} is not of type {}", fields_[i].name,
                                         name_, TypeName(fields_[i].type)));
        }
        bound.slots_[i] = static_cast<std::uint8_t>(slot);
    }
    return bound;
}

}  // namespace Engine::Nrbf
