#pragma once
// The recap under the chart, in the player's words: when each stat fell below a level that
// matters (a quarter, a tenth), what the survivor was doing then, the wounds, bites and passings
// out, and last how the game ended, e.g. "第 3 天 02:00 体温降到 10% 以下；你在雨中，没有火".
// The fall of the stat that ended the game is always told; of the other lines, those nearest the
// end are kept.
#include <string>
#include <vector>

#include "outcomes/Timeline.h"

namespace TarnwickGame {

class TimelineRecap {
public:
    static constexpr int LEVELS[] = {25, 10};
    // Lines of the story before the last one, which says how the game ended.
    static constexpr std::size_t MAX_STORY_LINES = 5;
    // An action further back than this is not what the survivor was doing.
    static constexpr int DOING_WITHIN_HOURS = 6;

    // gameoverReason as the game state keeps it (1, 2, 3, 5, 100, 101), or -1 for a game that
    // is still running: the timeline's own ending, as a rule.
    static std::vector<std::string> Lines(const Timeline& timeline, int gameoverReason);
    static std::string Text(const Timeline& timeline, int gameoverReason);
    // How the game ended, or where it stands.
    static std::string Ending(const Timeline& timeline, int gameoverReason);
};

}  // namespace TarnwickGame
