#pragma once
// One entry of the highscore table; the score file is a list of these. A string member that is
// absent is saved as the null record and read back as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/FlatClass.h"

namespace TarnwickGame {

struct Highscore {
    std::int32_t scenarioId = 0;
    std::int32_t difficulty = 0;
    std::int32_t version = 0;
    std::int32_t score_miles_traveled = 0;
    std::int32_t score_miles_from_safety = 0;
    std::int32_t score_days_survived = 0;
    std::int32_t result = 0;

    // The class as saved, made from the member table in the .cpp file: a field that the table
    // does not list is not saved.
    static const Engine::Nrbf::FlatClass& Shape();

    // A whole file: the list of these records. Throws Engine::Nrbf::FormatError on reading
    // anything that is not such a list.
    static std::string EncodeList(const std::vector<Highscore>& list);
    static std::vector<Highscore> DecodeList(std::string_view bytes);

    bool operator==(const Highscore&) const = default;
};

}  // namespace TarnwickGame
