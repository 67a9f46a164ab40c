#pragma once
// A timeline file as JSON and back, for `tarnwick save dump` and `save write timeline`: to read
// what a game kept, and to make the saved games of tests and pictures by hand.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "outcomes/Timeline.h"

namespace TarnwickGame {

class TimelineJson {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static nlohmann::ordered_json Dump(const Timeline& timeline);
    // Throws Fault naming what is wrong.
    static Timeline Read(const std::string& jsonText);
};

}  // namespace TarnwickGame
