#pragma once
// One object graph as read from a file: the class descriptions, the objects (strings, class
// instances, arrays) and the root. Every value remembers the byte offset it was read at, so
// that a reader of a particular record kind can say where a file departs from the expected shape.
//
// Reading a save is on the load path of every scene, so the objects are kept flat: texts are
// views into the document's own copy of the file, and the members and elements of all objects
// sit in two shared pools that each object views a slice of. A document is therefore move-only:
// a copy would view the pools and bytes of the original.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

inline constexpr std::size_t NO_OBJECT = std::numeric_limits<std::size_t>::max();

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only the primitives the save files use are read; the others are refused by name.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
};

struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // when binary is Primitive
    std::string_view className;                      // when binary is SystemClass or Class
    std::string_view libraryName;                    // when binary is Class
};

struct ClassInfo {
    std::string name;
    std::string libraryName;  // empty for system classes
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
    std::size_t offset = 0;  // of the record that described the class
};

struct Value {
    enum class Kind : std::uint8_t { Null, Int32, Boolean, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    std::int32_t number = 0;
    std::int32_t id = 0;             // the id a reference named, kept for messages
    std::size_t object = NO_OBJECT;  // index into Document::objects once resolved
    std::size_t offset = 0;
};

struct ArrayElement {
    std::int32_t index = 0;
    Value value;
};

struct Object {
    enum class Kind : std::uint8_t { String, Class, Array };
    Kind kind = Kind::String;
    std::int32_t id = 0;
    std::size_t offset = 0;
    std::string_view text;                   // String
    std::size_t classInfo = 0;               // Class: index into Document::classes
    std::span<const Value> members;          // Class: in the order of the class's members
    MemberType elementType;                  // Array
    std::int32_t length = 0;                 // Array
    std::span<const ArrayElement> elements;  // Array: the elements that are not null, in order
};

struct Document {
    Document() = default;
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A deque, so that a class description stays put while records read inside it add more.
    std::deque<ClassInfo> classes;
    std::vector<Object> objects;
    std::size_t root = NO_OBJECT;
    // What the objects' texts, member slices and element slices view.
    std::unique_ptr<char[]> bytes;
    std::vector<Value> values;
    std::vector<ArrayElement> elements;

    const Object& At(const Value& value) const { return objects[value.object]; }
    const ClassInfo& ClassOf(const Object& object) const { return classes[object.classInfo]; }
};

}  // namespace Engine::Nrbf
