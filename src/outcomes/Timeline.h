#pragma once
// What happened to the survivor, hour by hour: the six vital stats as shares of their maximum, the
// weather and the fire, day or night and the place, at every game hour; and the marks between
// them (each action taken, each wound and bite, each passing out, each find). It is kept small on
// purpose: a whole game of a few weeks fits in a few KB, so it is written beside the save files
// as often as they are.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TarnwickGame {

class Timeline {
public:
    // The vital stats in the order the chart and the files keep them.
    enum Stat { CONDITION, BODY_HEAT, ENERGY, STAMINA, HYDRATION, FOOD, STAT_COUNT };
    static constexpr std::array<const char*, STAT_COUNT> STAT_NAMES{"健康", "体温", "体力",
                                                                    "耐力", "水分", "食物"};

    struct Hour {
        int hour = 0;  // game hours since the first dawn of the game
        std::array<std::uint8_t, STAT_COUNT> stats{};  // percent of each counter's maximum
        bool night = false;
        bool raining = false;
        bool fire = false;
        std::string location;
        friend bool operator==(const Hour&, const Hour&) = default;
    };

    enum class MarkKind : int { Action, Wound, Bite, PassedOut, Find };
    friend constexpr auto EnumNames(MarkKind) {
        return std::array{"Action", "Wound", "Bite", "PassedOut", "Find"};
    }
    struct Mark {
        int hour = 0;
        MarkKind kind = MarkKind::Action;
        std::string text;
        friend bool operator==(const Mark&, const Mark&) = default;
    };

    int scenarioId = 0;
    int difficulty = 0;
    // How the game ended, as the game state keeps it (1 thirst ... 101 rescued), or -1 while it
    // runs.
    int ending = -1;
    std::vector<Hour> hours;
    std::vector<Mark> marks;

    bool IsEmpty() const { return hours.empty() && marks.empty(); }
    // Keeps one sample per hour: an hour recorded again (the clock's extra hour of a passing out
    // comes inside the hour it interrupts) replaces the earlier one.
    void Record(Hour sample);
    void AddMark(int hour, MarkKind kind, std::string text);
    int LastHour() const { return hours.empty() ? 0 : hours.back().hour; }

    // The calendar day (the first is 1) and the clock time of an hour. The game's day begins at
    // dawn, six in the morning; the recap counts days from midnight, as a player reads a clock,
    // so that its lines run in the order of their times.
    static constexpr int DAWN_HOUR_OF_CLOCK = 6;
    static int DayOf(int hour) { return (hour + DAWN_HOUR_OF_CLOCK) / 24 + 1; }
    static int ClockHourOf(int hour) { return (hour % 24 + DAWN_HOUR_OF_CLOCK) % 24; }
    // "第 3 天 02:00"
    static std::string When(int hour);

    // A file longer than this is damaged or hostile and is not read: a month of play is about
    // 10 KB.
    static constexpr std::size_t MAX_FILE_LENGTH = 256 * 1024;
    std::string Encode() const;
    // Nothing, and why in `why`, when the bytes are not a whole timeline of this kind.
    static std::optional<Timeline> Decode(std::string_view bytes, std::string* why = nullptr);

    friend bool operator==(const Timeline&, const Timeline&) = default;
};

}  // namespace TarnwickGame
