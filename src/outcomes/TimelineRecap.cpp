/*
 * Tells a finished or running timeline as a few lines of text. Lines gathers one line for each
 * stat that fell below a level, then the wounds, bites and passings out, sorts them by hour, thins
 * them to the permitted number and adds Ending's sentence last; Text joins the result. The helpers
 * search the hours and marks from front to back and take the first or last match, so both lists
 * are expected in order of time.
 */
#include "outcomes/TimelineRecap.h"

#include <fmt/format.h>

#include <algorithm>

namespace TarnwickGame {

namespace {

struct StoryLine {
    int hour;
    int order;  // keeps lines of one hour in the order they were found
    std::string text;
    bool cause = false;  // the fall of the stat that ended the game: always told
};

// The stat whose fall ends a game of this reason, or -1.
int CauseStat(int reason) {
    // Reasons 2 and 5 share a stat. The -1 of the other reasons equals no stat index, so Lines
    // then flags no line as the cause.
    switch (reason) {
        case 1:
            return Timeline::HYDRATION;
        case 2:
        case 5:
            return Timeline::CONDITION;
        case 3:
            return Timeline::BODY_HEAT;
        case 4:
            return Timeline::FOOD;
        default:
            return -1;
    }
}

// What the survivor was last doing at the hour, within a few hours before it.
std::string Doing(const Timeline& t, int hour) {
    // Later matches replace earlier ones. At hour 30 the window is hours 24 to 30, both included.
    const Timeline::Mark* last = nullptr;
    for (const Timeline::Mark& m : t.marks) {
        if (m.kind == Timeline::MarkKind::Action && m.hour <= hour &&
            m.hour >= hour - TimelineRecap::DOING_WITHIN_HOURS) {
            last = &m;
        }
    }
    return last ? "你在" + last->text : std::string();
}

// The weather and the fire, where they explain the cold.
std::string ColdCircumstance(const Timeline::Hour& h) {
    // Rain is named before night, so a wet night without a fire gives "你在雨中，没有火"; a dry day with a
    // fire gives an empty text.
    std::string where = h.raining ? "你在雨中" : (h.night ? "你在夜里" : "");
    if (!h.fire) {
        where += where.empty() ? "你没有火" : "，没有火";
    }
    return where;
}

int FirstHourAtZero(const Timeline& t, int stat) {
    for (const Timeline::Hour& h : t.hours) {
        if (h.stats[stat] == 0) {
            return h.hour;
        }
    }
    return -1;
}

std::string HoursAtZero(const Timeline& t, int stat, const char* what) {
    const int first = FirstHourAtZero(t, stat);
    if (first < 0) {
        return "";
    }
    // Zero first seen at hour 70 in a timeline ending at 75 gives 5 hours.
    return fmt::format("{}见底后，你撑了 {} 小时。", what, t.LastHour() - first);
}

}  // namespace

std::string TimelineRecap::Ending(const Timeline& t, int reason) {
    switch (reason) {
        case 1:
            return "死因：脱水。" + HoursAtZero(t, Timeline::HYDRATION, "水分");
        case 2:
            return "死因：身体垮了，伤病和饥饿耗尽了你。";
        case 3:
            return "死因：失温。" + HoursAtZero(t, Timeline::BODY_HEAT, "体温");
        case 4:
            return "死因：饿死。";
        case 5:
            return "死因：蛇毒。";
        case 100:
            return fmt::format("你走到了安全的地方：{}。", Timeline::When(t.LastHour()));
        case 101:
            return fmt::format("救援直升机在{} 把你带了出去。", Timeline::When(t.LastHour()));
        default:
            return t.hours.empty() ? "还没有记录。"
                                   : fmt::format("你还活着：{}。", Timeline::When(t.LastHour()));
    }
}

std::vector<std::string> TimelineRecap::Lines(const Timeline& t, int reason) {
    std::vector<StoryLine> story;
    int order = 0;
    for (int s = 0; s < Timeline::STAT_COUNT; ++s) {
        // The deepest level the stat fell below, at the hour it first did.
        const Timeline::Hour* fell = nullptr;
        int level = 0;
        // The levels run from high to low and a later find overwrites an earlier one: 24 at hour
        // 40 and 8 at hour 52 give level 10 at hour 52. A stat at exactly 25 has not fallen.
        for (const int l : LEVELS) {
            for (const Timeline::Hour& h : t.hours) {
                if (h.stats[s] < l) {
                    fell = &h;
                    level = l;
                    break;
                }
            }
        }
        if (!fell) {
            continue;
        }
        std::string why = s == Timeline::BODY_HEAT ? ColdCircumstance(*fell) : Doing(t, fell->hour);
        story.push_back({fell->hour, order++,
                         fmt::format("{} {}降到 {}% 以下{}{}", Timeline::When(fell->hour),
                                     Timeline::STAT_NAMES[s], level, why.empty() ? "" : "；", why),
                         s == CauseStat(reason)});
    }
    for (const Timeline::Mark& m : t.marks) {
        switch (m.kind) {
            case Timeline::MarkKind::Wound:
            case Timeline::MarkKind::Bite:
                story.push_back({m.hour, order++, Timeline::When(m.hour) + " " + m.text});
                break;
            case Timeline::MarkKind::PassedOut: {
                const std::string doing = Doing(t, m.hour);
                story.push_back({m.hour, order++,
                                 fmt::format("{} {}{}{}", Timeline::When(m.hour), m.text,
                                             doing.empty() ? "" : "；", doing)});
                break;
            }
            default:
                break;
        }
    }
    // Stat lines were numbered first, so within one hour they stand before the marks.
    std::stable_sort(story.begin(), story.end(), [](const StoryLine& a, const StoryLine& b) {
        return a.hour != b.hour ? a.hour < b.hour : a.order < b.order;
    });
    // The cause's line and, of the others, those nearest the end.
    std::size_t room = MAX_STORY_LINES;
    // Flags instead of a second list keep the story in order of time. With seven lines and the
    // cause at index 0, that one is kept, then 6, 5, 4 and 3, and 1 and 2 are dropped.
    std::vector<bool> kept(story.size(), false);
    for (std::size_t i = 0; i < story.size(); ++i) {
        if (story[i].cause && room > 0) {
            kept[i] = true;
            --room;
        }
    }
    for (std::size_t i = story.size(); i-- > 0 && room > 0;) {
        if (!kept[i]) {
            kept[i] = true;
            --room;
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < story.size(); ++i) {
        if (kept[i]) {
            lines.push_back(std::move(story[i].text));
        }
    }
    // Not counted in the room above, so the recap can have one line more than MAX_STORY_LINES.
    lines.push_back(Ending(t, reason));
    return lines;
}

std::string TimelineRecap::Text(const Timeline& t, int reason) {
    std::string text;
    for (const std::string& line : Lines(t, reason)) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace TarnwickGame
