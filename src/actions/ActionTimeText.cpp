/*
 * Turns minutes into text, testing 60 before the under-120 branch that would also take it; 150
 * gives "2 小时".
 */
#include "actions/ActionTimeText.h"

namespace TarnwickGame {

std::string ActionTimeText::FromMinutes(int minutes) {
    if (minutes == 60) {
        return "1 小时";
    }
    if (minutes < 120) {
        return std::to_string(minutes) + " 分钟";
    }
    return std::to_string(minutes / 60) + " 小时";
}

}  // namespace TarnwickGame
