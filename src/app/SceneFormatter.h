#pragma once
// The canonical form of a scene, include or template file: read with its comments, keys in the
// scene order, written in the compact layout. What tarnwick fmt writes and --check compares with.
#include <string>
#include <string_view>

namespace Tarnwick {

class SceneFormatter {
public:
    struct Result {
        bool ok = false;
        std::string text;   // the canonical text when ok
        std::string error;  // why the file cannot be read, when not ok
        int line = 0;
    };

    static Result Format(std::string_view text);
};

}  // namespace Tarnwick
