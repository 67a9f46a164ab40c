#pragma once
// The count of one saved counter; the counter file is a list of these in saved-set order. A string
// member that is absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct RemainingSavePacket {
    std::optional<std::string> uniqueId;
    std::int32_t remainingCount = 0;

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file: the list of these records. Throws Engine::Nrbf::FormatError on reading
    // anything that is not such a list.
    static std::string EncodeList(const std::vector<RemainingSavePacket>& list);
    static std::vector<RemainingSavePacket> DecodeList(std::string_view bytes);

    bool operator==(const RemainingSavePacket&) const = default;
};

}  // namespace TarnwickGame
