#pragma once
// The time line of the action screen: how long an action took, in the words the screen uses.
#include <string>

namespace TarnwickGame {

class ActionTimeText {
public:
    // One hour reads as an hour; anything under two hours is counted in minutes; from two hours
    // on, whole hours (the rest of the hour is dropped).
    static std::string FromMinutes(int minutes);
};

}  // namespace TarnwickGame
