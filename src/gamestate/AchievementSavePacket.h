#pragma once
// One earned achievement; the achievement file is a list of these in registry order. A string
// member that is absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct AchievementSavePacket {
    std::optional<std::string> uniqueId;

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file: the list of these records. Throws Engine::Nrbf::FormatError on reading
    // anything that is not such a list.
    static std::string EncodeList(const std::vector<AchievementSavePacket>& list);
    static std::vector<AchievementSavePacket> DecodeList(std::string_view bytes);

    bool operator==(const AchievementSavePacket&) const = default;
};

}  // namespace TarnwickGame
