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

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file holding this record. Throws Engine::Nrbf::FormatError on reading anything
    // that is not such a file.
    std::string Encode() const;
    static NextLocationSavePacket Decode(std::string_view bytes);

    bool operator==(const NextLocationSavePacket&) const = default;
};

}  // namespace TarnwickGame
