#pragma once
// The destinations of the two travel paths on offer. A string member that is
// absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct NextLocationSavePacket {
    std::optional<std::string> arriveToLocationNameA;
    std::optional<std::string> arriveToLocationNameB;

    static const Engine::Nrbf::FlatClass& Shape();
    static NextLocationSavePacket FromFields(const Engine::Nrbf::FlatClass::Fields& fields);

    // A whole file holding this record. Throws Engine::Nrbf::FormatError on reading anything
    // that is not such a file.
    std::string Encode() const;
    static NextLocationSavePacket Decode(std::string_view bytes);

    bool operator==(const NextLocationSavePacket&) const = default;
};

}  // namespace TarnwickGame
