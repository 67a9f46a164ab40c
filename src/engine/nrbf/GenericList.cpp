/*
 * Writes a list of flat class instances as a complete file and binds such a file's root back to
 * item views. Writing goes in a fixed order: the list record, its item array full of forward
 * references, then the items, so the ids of the items are settled before their contents are known.
 * Reading starts from an already resolved Document and checks the class name, the three members,
 * the array's element type and the size before it touches an item. The returned views reach their
 * values through pointers into the document, which has to outlive them.
 */
#include "engine/nrbf/GenericList.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/Error.h"
#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/Writer.h"

namespace Engine::Nrbf {

namespace {

constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[";

// The exact length plus both ends leaves room for nothing else: for Item, Item[] passes while
// Item[][] and ItemBox[] fail.
bool IsArrayOf(std::string_view className, std::string_view itemClass) {
    return className.size() == itemClass.size() + 2 && className.starts_with(itemClass) &&
           className.ends_with("[]");
}

}  // namespace

bool GenericList::IsListOf(std::string_view name, std::string_view itemClass) {
    if (!name.starts_with(LIST_PREFIX)) {
        return false;
    }
    name.remove_prefix(LIST_PREFIX.size());
    if (!name.starts_with(itemClass)) {
        return false;
    }
    name.remove_prefix(itemClass.size());
    // What follows the item name must end it, so looking for Item does not accept a list of
    // ItemBox. After a comma comes the library, which is not compared.
    return name.starts_with(",") || name == "]]";
}

std::string GenericList::TypeName(std::string_view itemClass, std::string_view library) {
    return fmt::format("{}{}, {}]]", LIST_PREFIX, itemClass, library);
}

// Doubles from 4, so 5 items give 8 and 9 give 16. The result fits an int32 up to a count of 2^30;
// Write stops below that.
std::int32_t GenericList::Capacity(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::size_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return static_cast<std::int32_t>(capacity);
}

std::string GenericList::Write(const FlatClass& item, std::string_view library, std::size_t count,
                               const FillItem& fill) {
    if (count > (1u << 29)) {
        throw Engine::Error(fmt::format("a list of {} {} is too long to save", count, item.Name()));
    }
    constexpr std::int32_t LIST_ID = 1;
    constexpr std::int32_t LIBRARY_ID = 2;
    constexpr std::int32_t ARRAY_ID = 3;
    constexpr std::int32_t FIRST_ITEM_ID = 4;
    const auto size = static_cast<std::int32_t>(count);
    const std::string arrayClass = fmt::format("{}[]", item.Name());

    Writer writer;
    writer.Reserve(512 + count * 48);
    writer.Header(LIST_ID);
    writer.Library(LIBRARY_ID, library);
    const std::array<MemberShape, 3> members{{
        {"_items", BinaryType::Class, PrimitiveType::Int32, arrayClass, LIBRARY_ID},
        {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
        {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
    }};
    writer.SystemClassWithMembersAndTypes(LIST_ID, TypeName(item.Name(), library), members);
    // Member values follow in the declared order: _items points ahead to the array, then _size and
    // _version both hold the count.
    writer.Reference(ARRAY_ID);
    writer.Int32(size);
    writer.Int32(size);

    const std::int32_t capacity = Capacity(count);
    writer.BinaryArray(ARRAY_ID, capacity,
                       {"", BinaryType::Class, PrimitiveType::Int32, item.Name(), LIBRARY_ID});
    // Item ids run on from 4, so 5 items take 4 to 8, the array of capacity 8 ends in three nulls,
    // and item strings are numbered from 9.
    for (std::int32_t i = 0; i < size; ++i) {
        writer.Reference(FIRST_ITEM_ID + i);
    }
    writer.Nulls(capacity - size);

    std::array<FieldValue, FlatClass::MAX_FIELDS> buffer;
    const std::span<FieldValue> values(buffer.data(), item.FieldCount());
    std::int32_t nextId = FIRST_ITEM_ID + size;
    for (std::int32_t i = 0; i < size; ++i) {
        // The buffer is shared by the items, so without this reset a field that fill leaves alone
        // would carry the previous item's value.
        std::fill(values.begin(), values.end(), FieldValue{});
        fill(static_cast<std::size_t>(i), values);
        // The first item has to precede the others, because their records take the class
        // description from its id.
        if (i == 0) {
            item.Write(writer, FIRST_ITEM_ID, LIBRARY_ID, values, nextId);
        } else {
            item.WriteAgain(writer, FIRST_ITEM_ID + i, FIRST_ITEM_ID, values, nextId);
        }
    }
    writer.End();
    return writer.Take();
}

std::vector<FlatClass::Fields> GenericList::Items(const Document& document, const FlatClass& item) {
    const Object& list = document.objects[document.root];
    if (list.kind != Object::Kind::Class || !IsListOf(document.ClassOf(list).name, item.Name())) {
        const std::string found =
            list.kind == Object::Kind::Class
                ? document.ClassOf(list).name
                : std::string(list.kind == Object::Kind::String ? "a string" : "an array");
        throw FormatError(list.offset,
                          fmt::format("expected a list of {}, found {}", item.Name(), found));
    }
    const ClassInfo& info = document.ClassOf(list);
    if (info.memberNames.size() != 3 || info.memberNames[0] != "_items" ||
        info.memberNames[1] != "_size" || info.memberNames[2] != "_version" ||
        info.memberTypes[0].binary != BinaryType::Class ||
        !IsArrayOf(info.memberTypes[0].className, item.Name()) ||
        info.memberTypes[1].binary != BinaryType::Primitive ||
        info.memberTypes[1].primitive != PrimitiveType::Int32 ||
        info.memberTypes[2].binary != BinaryType::Primitive ||
        info.memberTypes[2].primitive != PrimitiveType::Int32) {
        throw FormatError(info.offset,
                          fmt::format("the list of {} does not have the members _items ({}), "
                                      "_size (int) and _version (int)",
                                      item.Name(), fmt::format("{}[]", item.Name())));
    }
    const Value& itemsValue = list.members[0];
    if (itemsValue.kind != Value::Kind::Object) {
        throw FormatError(itemsValue.offset, "the list has no item array");
    }
    const Object& array = document.At(itemsValue);
    if (array.kind != Object::Kind::Array) {
        throw FormatError(itemsValue.offset, fmt::format("the list's _items refers to object {}, "
                                                         "which is not an array",
                                                         itemsValue.id));
    }
    if (array.elementType.binary != BinaryType::Class ||
        array.elementType.className != item.Name()) {
        throw FormatError(array.offset,
                          fmt::format("the list's item array does not hold {}", item.Name()));
    }
    const std::int32_t size = list.members[1].number;
    // array.length counts nulls too, while array.elements holds just the filled ones, so this
    // check alone does not prove that the items exist.
    if (size < 0 || size > array.length) {
        throw FormatError(
            list.members[1].offset,
            fmt::format("list size {} is beyond its item array of {}", size, array.length));
    }
    std::vector<FlatClass::Fields> items;
    items.reserve(std::min(static_cast<std::size_t>(size), array.elements.size()));
    for (std::int32_t i = 0; i < size; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        // Stored elements keep their index in the array, so a null shows as a gap: with a null at
        // 1, slot 1 holds index 2 and item 1 is reported.
        if (slot >= array.elements.size() || array.elements[slot].index != i) {
            throw FormatError(array.offset, fmt::format("item {} of the list is null", i));
        }
        const Object& element = document.At(array.elements[slot].value);
        items.push_back(items.empty() ? item.Read(document, element)
                                      : item.ReadNext(items.back(), document, element));
    }
    return items;
}

}  // namespace Engine::Nrbf
