#pragma once
// One saved game: scenario, place, difficulty, starting gear, play state and a few totals. A string
// member that is absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct GameStatePacket {
    std::int32_t gameVersion = 0;
    std::int32_t scenarioId = 0;
    std::optional<std::string> scenarioCurrentLocationName;
    std::int32_t difficulty = 0;
    std::optional<std::string> primaryStartingGearName;
    std::optional<std::string> secondaryStartingGearName;
    std::int32_t playState = 0;
    std::int32_t gameoverState = 0;
    std::int32_t daysSurvived = 0;
    std::int32_t milesTraveled = 0;
    std::int32_t milesFromSafety = 0;
    std::int32_t gametimeseconds = 0;

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file holding this record. Throws Engine::Nrbf::FormatError on reading anything
    // that is not such a file.
    std::string Encode() const;
    static GameStatePacket Decode(std::string_view bytes);

    bool operator==(const GameStatePacket&) const = default;
};

}  // namespace TarnwickGame
