#pragma once
// A parser of scene files written for files that are right: JSON with // and /* */ comments read
// in one pass straight into the scene tree, with each value's line counted on the way. It gives
// exactly the tree the full parser gives (SceneValue::Parse), and gives up on anything it is not
// sure of (an error of any kind, escapes of characters outside the first plane, a byte-order
// mark, very long whole numbers), which the full parser then reads and explains. Parsing the main
// menu's files with the full parser was a fifth of a start's instructions.
#include <string_view>

#include "engine/SceneValue.h"

namespace Engine {

class QuickSceneParser {
public:
    // True with the tree in out; false when the file is left to the full parser (out is then
    // unspecified).
    static bool TryParse(std::string_view text, int file, SceneValue& out);
};

}  // namespace Engine
