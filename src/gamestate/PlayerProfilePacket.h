#pragma once
// One player profile slot as saved. A string member that is
// absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct PlayerProfilePacket {
    std::optional<std::string> playerName;
    std::int32_t playerId = 0;
    std::int32_t portraitImageId = 0;
    std::int32_t playTimeSeconds = 0;
    std::int32_t deathsCounter = 0;
    std::int32_t survivalRating = 0;
    bool useOnlineGamingService = false;
    std::int32_t tryAutoConnectToGamingService = 0;
    std::optional<std::string> googlePlayUserStringId;
    std::optional<std::string> iosGameCenterUserStringId;
    std::optional<std::string> steamUserStringId;
    std::optional<std::string> continueInfo;

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file holding this record. Throws Engine::Nrbf::FormatError on reading anything
    // that is not such a file.
    std::string Encode() const;
    static PlayerProfilePacket Decode(std::string_view bytes);

    bool operator==(const PlayerProfilePacket&) const = default;
};

}  // namespace TarnwickGame
