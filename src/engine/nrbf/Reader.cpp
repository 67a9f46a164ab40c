/*
 * Parses a binary serialized object file into a Document of flat tables and refuses whatever it
 * does not support. Read drives it: header, then records until the end record, then AttachSlices,
 * Resolve and CheckGraph in that order. Records nest, so ReadObjectRecord, ReadClass, ReadArray
 * and ReadMemberValue lead into one another, sharing the read position pos_ and two stacks for
 * values whose owner is still being read. References are kept as ids while parsing and turned into
 * object indexes by Resolve, since a target may come later. Errors leave through Fail as a
 * FormatError with a byte offset.
 */
#include "engine/nrbf/Reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/Utf8.h"

namespace Engine::Nrbf {

namespace {

// Covers record types the reader refuses as well, so that an error can name them; a number without
// a name gives null.
const char* RecordName(std::uint8_t type) {
    switch (type) {
        case 0:
            return "serialization header";
        case 1:
            return "ClassWithId";
        case 2:
            return "SystemClassWithMembers";
        case 3:
            return "ClassWithMembers";
        case 4:
            return "SystemClassWithMembersAndTypes";
        case 5:
            return "ClassWithMembersAndTypes";
        case 6:
            return "BinaryObjectString";
        case 7:
            return "BinaryArray";
        case 8:
            return "MemberPrimitiveTyped";
        case 9:
            return "MemberReference";
        case 10:
            return "ObjectNull";
        case 11:
            return "MessageEnd";
        case 12:
            return "BinaryLibrary";
        case 13:
            return "ObjectNullMultiple256";
        case 14:
            return "ObjectNullMultiple";
        case 15:
            return "ArraySinglePrimitive";
        case 16:
            return "ArraySingleObject";
        case 17:
            return "ArraySingleString";
        case 21:
            return "MethodCall";
        case 22:
            return "MethodReturn";
        default:
            return nullptr;
    }
}

std::string Describe(RecordType type) {
    const auto raw = static_cast<std::uint8_t>(type);
    const char* name = RecordName(raw);
    return name != nullptr ? fmt::format("record type {} ({})", raw, name)
                           : fmt::format("unknown record type {}", raw);
}

bool IsObjectType(BinaryType binary) {
    return binary == BinaryType::Class || binary == BinaryType::SystemClass;
}

}  // namespace

Document Reader::Read(std::string_view bytes) {
    // The document keeps its own copy, so that its texts outlive whatever buffer the caller had.
    Document document;
    document.bytes = std::make_unique_for_overwrite<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), document.bytes.get());
    // The view points into the heap array, whose address stays the same when document is moved
    // into the reader on the next line.
    Reader reader(std::string_view(document.bytes.get(), bytes.size()));
    reader.doc_ = std::move(document);
    // Guesses from the size, never bounds: most records of a save take 16 bytes or more.
    const std::size_t expected = bytes.size() / 16;
    reader.doc_.objects.reserve(expected);
    reader.slices_.reserve(expected);
    reader.doc_.values.reserve(expected);
    reader.doc_.elements.reserve(expected / 2);
    reader.valueStack_.reserve(std::min<std::size_t>(expected, 64));
    reader.elementStack_.reserve(expected / 2);
    // Slots for ids 0 to expected + 1, marked unused; AddObjectId enlarges the table when a higher
    // id arrives.
    reader.denseIds_.resize(expected + 2, NO_OBJECT);
    reader.ReadHeader();
    for (;;) {
        const std::size_t offset = reader.pos_;
        const auto type = static_cast<RecordType>(reader.Byte("a record type"));
        if (type == RecordType::MessageEnd) {
            break;
        }
        if (type == RecordType::BinaryLibrary) {
            reader.ReadLibrary();
            continue;
        }
        reader.ReadObjectRecord(type, offset, 0);
    }
    if (reader.pos_ != bytes.size()) {
        reader.Fail(reader.pos_, fmt::format("{} bytes after the end record", reader.Left()));
    }
    // The order matters: spans can be taken once the tables stop growing, Resolve fills in object
    // indexes inside those same tables, and CheckGraph follows both spans and indexes.
    reader.AttachSlices();
    reader.Resolve();
    reader.CheckGraph();
    return std::move(reader.doc_);
}

// Throws, so it does not return; the default case of ReadObjectRecord, which yields no value,
// depends on that.
void Reader::Fail(std::size_t offset, const std::string& reason) const {
    throw FormatError(offset, reason);
}

void Reader::FailShort(std::size_t count, const char* what) const {
    Fail(pos_,
         fmt::format("the data ends inside {} ({} bytes needed, {} left)", what, count, Left()));
}

// The length comes first, in groups of 7 bits with the lowest group first and the top bit set
// while more follow: 0xAC 0x02 is 44 + (2 << 7) = 300. The result is a view into the document's
// own bytes, not a copy.
std::string_view Reader::Text(const char* what) {
    const std::size_t start = pos_;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = Byte(what);
        // The fifth byte may add just three bits, which keeps the length within 2^31 - 1. A
        // continuation bit there also exceeds 0x07, so the loop ends after five bytes at the
        // latest.
        if (shift == 28 && part > 0x07) {
            Fail(start, fmt::format("the length of {} is out of range", what));
        }
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    if (length > Left()) {
        Fail(start,
             fmt::format("{} is {} bytes long but only {} bytes are left", what, length, Left()));
    }
    const std::string_view text = bytes_.substr(pos_, length);
    if (auto bad = Utf8::FirstInvalidByte(text)) {
        Fail(pos_ + *bad, fmt::format("{} is not valid UTF-8", what));
    }
    pos_ += length;
    return text;
}

void Reader::ReadHeader() {
    const std::size_t offset = pos_;
    const auto type = Byte("the serialization header");
    if (type != 0) {
        Fail(offset, fmt::format("the file does not start with a serialization header ({})", type));
    }
    rootId_ = Int32("the serialization header");
    Int32("the serialization header");  // the header id: -1 from every writer, read by none
    const std::size_t versionOffset = pos_;
    const std::int32_t major = Int32("the serialization header");
    const std::int32_t minor = Int32("the serialization header");
    if (major != 1 || minor != 0) {
        Fail(versionOffset, fmt::format("format version {}.{} is not 1.0", major, minor));
    }
    if (rootId_ == 0) {
        Fail(offset + 1, "the root object id is 0");
    }
}

void Reader::ReadLibrary() {
    const std::size_t offset = pos_;
    const std::int32_t id = Int32("a library record");
    if (id == 0) {
        Fail(offset, "library id 0");
    }
    const std::string_view name = Text("a library name");
    if (!libraries_.emplace(id, name).second) {
        Fail(offset, fmt::format("library id {} is defined twice", id));
    }
}

// Unlike object references, library ids are looked up at once, so a library has to come earlier in
// the file than the record that uses it.
std::string_view Reader::LibraryName(std::int32_t id, std::size_t offset) const {
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) {
        Fail(offset, fmt::format("library id {} is not defined before its use", id));
    }
    return found->second;
}

// Ids within the dense table are answered from it alone, the rest from the map. Once the header
// has been read, the table is no longer than the file size plus one, so an id it covers cannot be
// in the map.
std::size_t Reader::FindObject(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < denseIds_.size()) {
        return denseIds_[static_cast<std::size_t>(id)];
    }
    const auto found = objectIds_.find(id);
    return found == objectIds_.end() ? NO_OBJECT : found->second;
}

// Positive ids up to the file size go to the table, which bounds its memory by the file; negative
// and larger ids go to the map. For 1600 bytes the table starts with 102 slots, id 150 grows it to
// 204, and id 5000 goes to the map. Returns false for a duplicate.
bool Reader::AddObjectId(std::int32_t id, std::size_t index) {
    if (id > 0 && static_cast<std::size_t>(id) <= bytes_.size()) {
        const auto slot = static_cast<std::size_t>(id);
        if (slot >= denseIds_.size()) {
            denseIds_.resize(std::max(slot + 1, std::min(denseIds_.size() * 2, bytes_.size() + 1)),
                             NO_OBJECT);
        }
        if (denseIds_[slot] != NO_OBJECT) {
            return false;
        }
        denseIds_[slot] = index;
        return true;
    }
    return objectIds_.emplace(id, index).second;
}

// objects and slices_ grow together here, so slices_[i] belongs to objects[i]. An index is
// returned because later objects can move the table and break a reference.
std::size_t Reader::NewObject(Object::Kind kind, std::int32_t id, std::size_t offset) {
    if (id == 0) {
        Fail(offset, "object id 0");
    }
    const std::size_t index = doc_.objects.size();
    if (!AddObjectId(id, index)) {
        Fail(offset, fmt::format("object id {} is defined twice", id));
    }
    slices_.emplace_back();
    Object& object = doc_.objects.emplace_back();
    object.kind = kind;
    object.id = id;
    object.offset = offset;
    return index;
}

std::size_t Reader::ReadObjectRecord(RecordType type, std::size_t offset, int depth) {
    // Guards the parser's own recursion; chains built from references do not pass here and are
    // limited in CheckGraph.
    if (depth > MAX_DEPTH) {
        Fail(offset, fmt::format("records nested deeper than {}", MAX_DEPTH));
    }
    switch (type) {
        case RecordType::BinaryObjectString:
            return ReadString(offset);
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(type, offset, depth);
        case RecordType::BinaryArray:
            return ReadArray(offset, depth);
        default:
            Fail(offset, fmt::format("{} is not allowed here", Describe(type)));
    }
}

std::size_t Reader::ReadString(std::size_t offset) {
    const std::int32_t id = Int32("a string record");
    const std::string_view text = Text("a string");
    const std::size_t index = NewObject(Object::Kind::String, id, offset);
    doc_.objects[index].text = text;
    return index;
}

// Reads what follows a type byte: one more byte for a primitive, nothing for a string, a name for
// a system class, a name and library id for other classes. offset is used just to report an
// unsupported type.
MemberType Reader::ReadAdditionalInfo(BinaryType binary, std::size_t offset) {
    MemberType type;
    type.binary = binary;
    switch (binary) {
        case BinaryType::Primitive: {
            const std::size_t at = pos_;
            const auto primitive = Byte("a primitive type");
            // ReadMemberValue treats a primitive other than Int32 as a bool, so allowing another
            // type here needs a branch there too.
            if (primitive != static_cast<std::uint8_t>(PrimitiveType::Int32) &&
                primitive != static_cast<std::uint8_t>(PrimitiveType::Boolean)) {
                Fail(at, fmt::format("primitive type {} is not supported", primitive));
            }
            type.primitive = static_cast<PrimitiveType>(primitive);
            break;
        }
        case BinaryType::String:
            break;
        case BinaryType::SystemClass:
            type.className = Text("a class name");
            break;
        case BinaryType::Class: {
            type.className = Text("a class name");
            const std::size_t at = pos_;
            type.libraryName = LibraryName(Int32("a library id"), at);
            break;
        }
        default:
            Fail(offset, fmt::format("member type {} is not supported", static_cast<int>(binary)));
    }
    return type;
}

// A class record either brings its description, which is added to doc_.classes, or names an
// earlier object and shares its description by index. Both then continue alike with the object and
// its member values.
std::size_t Reader::ReadClass(RecordType type, std::size_t offset, int depth) {
    const std::int32_t id = Int32("a class record");
    std::size_t classIndex = 0;
    if (type == RecordType::ClassWithId) {
        const std::size_t at = pos_;
        const std::int32_t metadataId = Int32("a class record");
        // This record's own id is not registered yet, so it cannot name itself; an enclosing
        // object is, and may be named.
        const std::size_t found = FindObject(metadataId);
        if (found == NO_OBJECT) {
            Fail(at, fmt::format("class record refers to class metadata of object {}, which "
                                 "comes nowhere before it",
                                 metadataId));
        }
        const Object& described = doc_.objects[found];
        if (described.kind != Object::Kind::Class) {
            Fail(at,
                 fmt::format("class record refers to object {}, which is not a class", metadataId));
        }
        // Taking the index means the object referred to may itself be a later instance: if 6
        // refers to 5 and 5 to 4, all three share one description.
        classIndex = described.classInfo;
    } else {
        ClassInfo info;
        info.offset = offset;
        info.name = std::string(Text("a class name"));
        const std::size_t countAt = pos_;
        const std::int32_t count = Int32("a member count");
        // Each member takes at least a one-byte name and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > Left() / 2) {
            Fail(countAt, fmt::format("member count {} is beyond the data", count));
        }
        info.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            info.memberNames.push_back(Text("a member name"));
        }
        // The file groups the description by kind: all names, all type bytes, then the extra info
        // of the members in the same order. The type bytes are therefore kept until the infos are
        // read.
        Need(static_cast<std::size_t>(count), "the member types");
        std::vector<BinaryType> binaries;
        binaries.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            binaries.push_back(static_cast<BinaryType>(Byte("the member types")));
        }
        info.memberTypes.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            info.memberTypes.push_back(
                ReadAdditionalInfo(binaries[static_cast<std::size_t>(i)], countAt));
        }
        // A system class record has no library id at this point; reading one would eat into the
        // member values.
        if (type == RecordType::ClassWithMembersAndTypes) {
            const std::size_t at = pos_;
            info.libraryName = std::string(LibraryName(Int32("a library id"), at));
        }
        classIndex = doc_.classes.size();
        doc_.classes.push_back(std::move(info));
    }

    // Registered before the members are read, so that records nested in them can take their class
    // description from this object.
    const std::size_t index = NewObject(Object::Kind::Class, id, offset);
    doc_.objects[index].classInfo = classIndex;
    const ClassInfo& info = doc_.classes[classIndex];
    const std::size_t memberCount = info.memberTypes.size();
    // Members wait on a shared stack while nested objects push and pop above base, so each
    // object's values end up side by side in doc_.values. If A holds a0 and a1, and a1 is a B
    // holding b0, doc_.values becomes b0, a0, a1, with slices {0, 1} for B and {1, 2} for A.
    const std::size_t base = valueStack_.size();
    for (std::size_t i = 0; i < memberCount; ++i) {
        const Value value = ReadMemberValue(info.memberTypes[i], info.memberNames[i], depth);
        valueStack_.push_back(value);
    }
    // A position and count survive the growth of doc_.values, which a span would not.
    slices_[index] = {doc_.values.size(), memberCount};
    doc_.values.insert(doc_.values.end(), valueStack_.begin() + static_cast<std::ptrdiff_t>(base),
                       valueStack_.end());
    valueStack_.resize(base);
    return index;
}

// Registers the library records in the way and returns the first other type. offset receives the
// position of that record's type byte, which has then been consumed.
RecordType Reader::NextRecordSkippingLibraries(std::size_t& offset) {
    for (;;) {
        offset = pos_;
        const auto type = static_cast<RecordType>(Byte("a record type"));
        if (type != RecordType::BinaryLibrary) {
            return type;
        }
        ReadLibrary();
    }
}

// Primitive values are stored bare, while the rest start with a record type byte. type is the
// declared one, and an inline record that contradicts it fails here; a reference is checked in
// ResolveValue, once its target is known.
Value Reader::ReadMemberValue(const MemberType& type, std::string_view member, int depth) {
    Value value;
    value.offset = pos_;
    if (type.binary == BinaryType::Primitive) {
        if (type.primitive == PrimitiveType::Int32) {
            value.kind = Value::Kind::Int32;
            value.number = Int32("an int member");
        } else {
            const auto flag = Byte("a bool member");
            if (flag > 1) {
                Fail(value.offset,
                     fmt::format("member {} holds {}, which is not a bool", member, flag));
            }
            value.kind = Value::Kind::Boolean;
            value.flag = flag == 1;
        }
        return value;
    }
    std::size_t offset = 0;
    const RecordType record = NextRecordSkippingLibraries(offset);
    value.offset = offset;
    switch (record) {
        case RecordType::ObjectNull:
            return value;
        // Just the id is kept, as the target may come later in the file; value.object stays at
        // NO_OBJECT until ResolveValue.
        case RecordType::MemberReference:
            value.kind = Value::Kind::Object;
            value.id = Int32("a reference");
            return value;
        case RecordType::BinaryObjectString:
            if (type.binary != BinaryType::String) {
                Fail(offset, fmt::format("member {} expects an object but holds a string", member));
            }
            break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryArray:
            if (!IsObjectType(type.binary)) {
                Fail(offset, fmt::format("member {} expects a string but holds an object", member));
            }
            break;
        default:
            Fail(offset, fmt::format("{} is not allowed in member {}", Describe(record), member));
    }
    value.kind = Value::Kind::Object;
    value.object = ReadObjectRecord(record, offset, depth + 1);
    value.id = doc_.objects[value.object].id;
    return value;
}

std::size_t Reader::ReadArray(std::size_t offset, int depth) {
    const std::int32_t id = Int32("an array record");
    const std::size_t at = pos_;
    const auto shape = Byte("an array record");
    if (shape != 0) {
        Fail(at, fmt::format("array shape {} is not supported (only single arrays)", shape));
    }
    const std::size_t rankAt = pos_;
    const std::int32_t rank = Int32("an array record");
    if (rank != 1) {
        Fail(rankAt, fmt::format("array rank {} is not 1", rank));
    }
    const std::size_t lengthAt = pos_;
    const std::int32_t length = Int32("an array length");
    if (length < 0) {
        Fail(lengthAt, fmt::format("array length {} is negative", length));
    }
    const std::size_t typeAt = pos_;
    const auto binary = static_cast<BinaryType>(Byte("an array element type"));
    if (binary != BinaryType::String && !IsObjectType(binary)) {
        Fail(typeAt,
             fmt::format("array element type {} is not supported", static_cast<int>(binary)));
    }
    MemberType elementType = ReadAdditionalInfo(binary, typeAt);
    const std::size_t index = NewObject(Object::Kind::Array, id, offset);
    doc_.objects[index].elementType = elementType;
    // The length is stored without reserving room for it, because a short null run can stand for a
    // huge number of elements.
    doc_.objects[index].length = length;
    ReadElements(index, depth);
    return index;
}

void Reader::ReadElements(std::size_t array, int depth) {
    const std::int32_t length = doc_.objects[array].length;
    // A copy, since objects read as elements can grow doc_.objects and move the array's own entry.
    const MemberType elementType = doc_.objects[array].elementType;
    const std::string where = fmt::format("array {}", doc_.objects[array].id);
    const std::size_t base = elementStack_.size();
    std::int32_t filled = 0;
    while (filled < length) {
        if (Left() == 0) {
            Fail(pos_, fmt::format("{} of length {} runs past the end of the data after {} "
                                   "elements",
                                   where, length, filled));
        }
        std::size_t offset = 0;
        const std::size_t mark = pos_;
        const RecordType record = NextRecordSkippingLibraries(offset);
        std::int64_t nulls = 0;
        if (record == RecordType::ObjectNullMultiple256) {
            nulls = Byte("a null run");
        } else if (record == RecordType::ObjectNullMultiple) {
            nulls = Int32("a null run");
        } else if (record == RecordType::ObjectNull) {
            nulls = 1;
        }
        // nulls is also 0 for a record that is not a null, so the record type decides whether a
        // count below 1 is an error. The upper check keeps filled within length: with 5 of 8
        // filled, a run of 3 fits and 4 fails.
        if (record == RecordType::ObjectNullMultiple256 ||
            record == RecordType::ObjectNullMultiple) {
            if (nulls < 1) {
                Fail(offset, fmt::format("null run of {} in {}", nulls, where));
            }
            if (nulls > length - filled) {
                Fail(offset, fmt::format("null run of {} goes beyond {} ({} elements left)", nulls,
                                         where, length - filled));
            }
        }
        if (nulls > 0) {
            // Nulls advance the index without being stored: 5 objects followed by a run of 3 give
            // 5 elements and a length of 8, and each stored element records its own index.
            filled += static_cast<std::int32_t>(nulls);
            continue;
        }
        pos_ = mark;  // let the member reader take the record, libraries and all
        ArrayElement element;
        element.index = filled;
        element.value = ReadMemberValue(elementType, where, depth);
        elementStack_.push_back(element);
        ++filled;
    }
    // Same scheme as for class members: elements of nested arrays have already been moved out, so
    // those above base belong to this array.
    slices_[array] = {doc_.elements.size(), elementStack_.size() - base};
    doc_.elements.insert(doc_.elements.end(),
                         elementStack_.begin() + static_cast<std::ptrdiff_t>(base),
                         elementStack_.end());
    elementStack_.resize(base);
}

// Has to run after the last record, since growth of the tables would leave earlier spans dangling.
// Strings have neither members nor elements.
void Reader::AttachSlices() {
    for (std::size_t i = 0; i < doc_.objects.size(); ++i) {
        Object& object = doc_.objects[i];
        const Slice slice = slices_[i];
        if (object.kind == Object::Kind::Class) {
            object.members = std::span<const Value>(doc_.values).subspan(slice.first, slice.count);
        } else if (object.kind == Object::Kind::Array) {
            object.elements =
                std::span<const ArrayElement>(doc_.elements).subspan(slice.first, slice.count);
        }
    }
}

// where is a callable so that the description is formatted just for a failure, not for values that
// pass.
template <class Where>
void Reader::ResolveValue(Value& value, const MemberType& type, const Where& where) {
    if (value.kind != Value::Kind::Object) {
        return;
    }
    if (value.object == NO_OBJECT) {
        const std::size_t found = FindObject(value.id);
        if (found == NO_OBJECT) {
            Fail(value.offset, fmt::format("{} refers to object {}, which the file never defines",
                                           where(), value.id));
        }
        value.object = found;
    }
    const bool isString = doc_.objects[value.object].kind == Object::Kind::String;
    if (type.binary == BinaryType::String && !isString) {
        Fail(value.offset, fmt::format("{} expects a string but refers to object {}, which is not",
                                       where(), value.id));
    }
    if (IsObjectType(type.binary) && isString) {
        Fail(value.offset,
             fmt::format("{} expects an object but refers to string {}", where(), value.id));
    }
}

// Writes through the tables by slice, because the spans on the objects are const; they view the
// same storage and so see the results.
void Reader::Resolve() {
    for (std::size_t index = 0; index < doc_.objects.size(); ++index) {
        const Object& object = doc_.objects[index];
        const Slice slice = slices_[index];
        if (object.kind == Object::Kind::Class) {
            const ClassInfo& info = doc_.classes[object.classInfo];
            for (std::size_t i = 0; i < slice.count; ++i) {
                ResolveValue(doc_.values[slice.first + i], info.memberTypes[i], [&] {
                    return fmt::format("member {} of {}", info.memberNames[i], info.name);
                });
            }
        } else if (object.kind == Object::Kind::Array) {
            for (std::size_t i = 0; i < slice.count; ++i) {
                ArrayElement& element = doc_.elements[slice.first + i];
                ResolveValue(element.value, object.elementType, [&] {
                    return fmt::format("element {} of array {}", element.index, object.id);
                });
            }
        }
    }
    const std::size_t root = FindObject(rootId_);
    if (root == NO_OBJECT) {
        // 1 is the offset of the root id, after the header's type byte.
        Fail(1, fmt::format("the root object {} is not in the file", rootId_));
    }
    doc_.root = root;
}

// Fails on a cycle or excessive depth among the objects reachable from the root; others are not
// visited. An object still on the path marks a cycle, while a finished one may be shared: A to B
// to A fails, but A to B and A to C to B passes.
void Reader::CheckGraph() const {
    // Depth first with an explicit stack, so that a hostile file cannot run the stack out.
    enum : std::uint8_t { UNSEEN, ON_PATH, DONE };
    std::vector<std::uint8_t> state(doc_.objects.size(), UNSEEN);
    struct Step {
        std::size_t object;
        std::size_t next;
    };
    std::vector<Step> path;
    path.push_back({doc_.root, 0});
    state[doc_.root] = ON_PATH;
    while (!path.empty()) {
        Step& step = path.back();
        const Object& object = doc_.objects[step.object];
        const Value* child = nullptr;
        if (object.kind == Object::Kind::Class && step.next < object.members.size()) {
            child = &object.members[step.next];
        } else if (object.kind == Object::Kind::Array && step.next < object.elements.size()) {
            child = &object.elements[step.next].value;
        }
        if (child == nullptr) {
            state[step.object] = DONE;
            path.pop_back();
            continue;
        }
        // Advanced before descending, so that the walk resumes at the next child, and because
        // push_back may move the path and invalidate step.
        ++step.next;
        if (child->kind != Value::Kind::Object || state[child->object] == DONE) {
            continue;
        }
        if (state[child->object] == ON_PATH) {
            Fail(child->offset,
                 fmt::format("object {} refers back to object {}: a cycle", object.id, child->id));
        }
        // Counts references too, which the depth limit during parsing does not see.
        if (path.size() >= static_cast<std::size_t>(MAX_DEPTH)) {
            Fail(child->offset, fmt::format("objects nested deeper than {}", MAX_DEPTH));
        }
        state[child->object] = ON_PATH;
        path.push_back({child->object, 0});
    }
}

}  // namespace Engine::Nrbf
