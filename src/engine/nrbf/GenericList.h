#pragma once
// The runtime's generic growable list of one flat class, as a file's root: the list record
// (`_items`, `_size`, `_version`), its item array as long as the list's capacity, then the items.
// The capacity is what adding the items one by one to a new list gives (0, 4, 8, 16, ...), and
// `_version` counts those additions, so that a written list matches one the runtime wrote.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/FlatClass.h"

namespace Engine::Nrbf {

class GenericList {
public:
    static std::string TypeName(std::string_view itemClass, std::string_view library);
    static std::int32_t Capacity(std::size_t count);
    // Whether a class name is the list of itemClass, whatever library it names.
    static bool IsListOf(std::string_view className, std::string_view itemClass);

    using FillItem = std::function<void(std::size_t index, std::span<FieldValue> values)>;
    // A whole file holding a list of count items, each filled in by fill.
    static std::string Write(const FlatClass& item, std::string_view library, std::size_t count,
                             const FillItem& fill);

    // The items of the list at the root of the document, in list order; throws FormatError when
    // the root is not such a list or an item is missing.
    static std::vector<FlatClass::Fields> Items(const Document& document, const FlatClass& item);
};

}  // namespace Engine::Nrbf
