/*
 * Turns simulation reports into tab-separated tables and one gnuplot script, then runs gnuplot on
 * that script. Write does the first half: each block builds its table in a string, saves it as a
 * .dat file, appends its plot commands to the shared script string and records the picture. Draw
 * does the second half as a child process and needs a folder that Write has filled, since the
 * script names its tables without a path. The column numbers in the plot commands depend on the
 * order in which the tables' columns are written, so the two have to change together.
 */
#include "sim/SimPlot.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Error.h"

// POSIX leaves this declaration to the program; Draw passes it on so that the child gets the
// simulator's own environment.
extern char** environ;

namespace TarnwickSim {

using Engine::Error;

namespace {

// CJK-capable, so that a label in the game's own language would draw too; the Debian package
// list brings it.
const char* const FONT = "Noto Sans CJK SC,11";

// Replaces a file that is already there. A failed open shows in the check after the write too,
// because writing to an unopened stream leaves it failed.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw Error("cannot write " + file.filename().string());
    }
}

// One decimal, so 2 of 3 games reads 66.7. fmt writes a point whatever the locale, as gnuplot
// expects in its data.
std::string Number(double value) {
    return fmt::format("{:.1f}", value);
}

// Every chart starts from gnuplot's defaults, so that one chart's settings do not leak into the
// next.
std::string Begin(const std::string& picture, int width, int height, const std::string& title) {
    // The terminal and output are set for each chart because gnuplot's reset leaves those two
    // alone. The tab separator keeps a label with blanks in one field, "-" becomes a gap instead
    // of a value, and noenhanced prints characters such as underscores as they are.
    return fmt::format(
        "\nreset\n"
        "set terminal pngcairo size {},{} font \"{}\" noenhanced\n"
        "set output \"{}\"\n"
        "set datafile separator \"\\t\"\n"
        "set datafile missing \"-\"\n"
        "set title \"{}\"\n"
        "set grid ytics\n"
        "set key outside right top\n",
        width, height, FONT, picture, title);
}

// One cluster per table row, one bar per plotted column. It has to come after Begin, whose reset
// would clear it.
const char* const BARS =
    "set style data histograms\n"
    "set style histogram clustered gap 1\n"
    "set style fill solid 0.85 border -1\n"
    "set boxwidth 0.9\n";

// Column 1 is for the row labels, then comes one column per level in the order given; the rows
// must follow the same order, as gnuplot takes its legend from this line.
std::string LevelHeader(const std::string& first, const std::vector<int>& levels,
                        const std::string& prefix = "") {
    std::string out = first;
    for (int level : levels) {
        out += "\t" + prefix + SimGame::DifficultyName(level);
    }
    return out + "\n";
}

}  // namespace

// The 100.0 comes first to make the division a floating one: 1 of 8 gives 12.5, not 0.
double SimPlot::Percent(int count, int games) {
    return games > 0 ? 100.0 * count / games : 0.0;
}

// Counts are added up, not averaged, so each game weighs the same: 4 wins of 10 and 6 of 30 make
// 10 of 40, 25%, and not the 30% midway between the two shares. A level's group starts empty when
// its key is first met, and the map hands the levels back in ascending order.
std::map<int, SimReport::Group> SimPlot::ByLevel(const SimReport& report) {
    std::map<int, SimReport::Group> levels;
    for (const auto& [key, group] : report.Groups()) {
        SimReport::Group& sum = levels[key.second];
        sum.games += group.games;
        sum.unfinished += group.unfinished;
        sum.diedWounded += group.diedWounded;
        for (const auto& [kind, count] : group.wins) {
            sum.wins[kind] += count;
        }
        for (const auto& [cause, count] : group.deaths) {
            sum.deaths[cause] += count;
        }
        for (const auto& [name, count] : group.tallies) {
            sum.tallies[name] += count;
        }
        for (const auto& [action, uses] : group.actions) {
            sum.actions[action] += uses;
        }
        // The single games' values are kept, since the median of a level cannot be worked out from
        // the medians of its wildernesses.
        sum.days.insert(sum.days.end(), group.days.begin(), group.days.end());
        sum.miles.insert(sum.miles.end(), group.miles.begin(), group.miles.end());
    }
    return levels;
}

namespace {

int WinsOf(const SimReport::Group& group) {
    int wins = 0;
    for (const auto& entry : group.wins) {
        wins += entry.second;
    }
    return wins;
}

// The total behind the shares in the causes chart. The games in diedWounded are already among
// these deaths, so they are not added again.
int DeathsOf(const SimReport::Group& group) {
    int deaths = 0;
    for (const auto& entry : group.deaths) {
        deaths += entry.second;
    }
    return deaths;
}

// This order fixes the level columns of the tables in Write.
std::vector<int> LevelsOf(const std::map<int, SimReport::Group>& byLevel) {
    std::vector<int> levels;
    for (const auto& entry : byLevel) {
        levels.push_back(entry.first);
    }
    return levels;
}

}  // namespace

std::vector<SimPlot::Picture> SimPlot::Write(const std::filesystem::path& folder,
                                             const std::vector<SimStrategyRun>& runs,
                                             const SimVitals& vitals) {
    // Checked before the folder is made, so a call without a report leaves nothing on disk.
    if (runs.empty() || !runs.front().report) {
        throw Error("no report to chart");
    }
    std::filesystem::create_directories(folder);
    const SimReport& report = *runs.front().report;
    const std::string who = fmt::format("{}, {} games", runs.front().name, report.Games());
    const auto byLevel = ByLevel(report);
    const std::vector<int> levels = LevelsOf(byLevel);
    // The number of the last level column, as gnuplot counts from 1 and column 1 holds the labels:
    // three levels give 4, and the plot loops run from 2 to 4.
    const int levelColumns = static_cast<int>(levels.size()) + 1;
    std::vector<Picture> pictures;
    std::string script = "# Draws the simulator's charts: gnuplot " + std::string(SCRIPT) + "\n";

    // Wins by wilderness, a bar per level, and over all wildernesses.
    {
        std::string data = LevelHeader("wilderness", levels);
        std::set<int> scenarios;
        for (const auto& entry : report.Groups()) {
            scenarios.insert(entry.first.first);
        }
        for (int scenario : scenarios) {
            data += SimGame::ScenarioName(scenario);
            for (int level : levels) {
                const auto found = report.Groups().find({scenario, level});
                // A wilderness not played at this level gets a gap, to tell it from one played and
                // lost every time, which gets 0.0.
                data += "\t" + (found == report.Groups().end()
                                    ? std::string("-")
                                    : Number(Percent(WinsOf(found->second), found->second.games)));
            }
            data += "\n";
        }
        data += "all";
        for (int level : levels) {
            data += "\t" + Number(Percent(WinsOf(byLevel.at(level)), byLevel.at(level).games));
        }
        WriteFile(folder / "wins.dat", data + "\n");
        script += Begin("wins.png", 960, 540, "Games won by wilderness and level (" + who + ")");
        script += BARS;
        script += fmt::format(
            "set ylabel \"games won (%)\"\nset yrange [0:100]\n"
            "plot for [c=2:{}] \"wins.dat\" using c:xtic(1) title columnhead\n",
            levelColumns);
        pictures.push_back({"wins.png", "Games won by wilderness and level"});
    }

    // Causes of death as shares of each level's deaths, with the line no cause should pass.
    {
        // The causes of all levels together, so that each row has the same columns even where a
        // level lacks a cause.
        std::set<std::string> causes;
        for (const auto& entry : byLevel) {
            for (const auto& death : entry.second.deaths) {
                causes.insert(death.first);
            }
        }
        std::string data = "level";
        for (const std::string& cause : causes) {
            data += "\t" + cause;
        }
        data += "\n";
        for (const auto& [level, group] : byLevel) {
            const int deaths = DeathsOf(group);
            data += fmt::format("{} ({} deaths)", SimGame::DifficultyName(level), deaths);
            for (const std::string& cause : causes) {
                const auto found = group.deaths.find(cause);
                // Shares are of the level's deaths, not its games: 3 and 1 of 4 deaths give 75.0
                // and 25.0, which stack up to 100. A level without deaths gets zeros.
                data +=
                    "\t" + Number(Percent(found == group.deaths.end() ? 0 : found->second, deaths));
            }
            data += "\n";
        }
        WriteFile(folder / "deaths.dat", data);
        script += Begin("deaths.png", 960, 540, "Causes of death by level (" + who + ")");
        script += BARS;
        // Has to follow BARS, because it replaces the clustered bars with stacked ones. The arrow
        // takes its ends from the plot's width and its height from the y axis, so it stays at 50%.
        script +=
            "set style histogram rowstacked\nset ylabel \"share of the level's deaths (%)\"\n"
            "set yrange [0:100]\n"
            "set arrow from graph 0, first 50 to graph 1, first 50 nohead dt 2 lw 2 front\n"
            "set label \"half\" at graph 1.01, first 50\n";
        // Without causes the table has no column 2 to plot. The undefined 1/0 then draws an empty
        // frame that carries the label.
        script += causes.empty() ? "set label \"no deaths\" at graph 0.45, graph 0.5\n"
                                   "plot [][0:100] 1/0 notitle\n"
                                 : fmt::format(
                                       "plot for [c=2:{}] \"deaths.dat\" using c:xtic(1) "
                                       "title columnhead\n",
                                       causes.size() + 1);
        pictures.push_back({"deaths.png", "Causes of death by level"});
    }

    // Days survived: the share of each level's games that ended on each day.
    {
        // The longest game of any level sets the number of rows, so that the levels share one day
        // axis.
        int lastDay = 0;
        for (const auto& entry : byLevel) {
            for (int days : entry.second.days) {
                lastDay = std::max(lastDay, days);
            }
        }
        std::string data = LevelHeader("day", levels);
        // Days on which no game ended are written as 0.0 too, so the line drops to zero there
        // instead of joining the days on either side.
        for (int day = 0; day <= lastDay; ++day) {
            data += std::to_string(day);
            for (int level : levels) {
                const auto& group = byLevel.at(level);
                // The share is of all the level's games, unfinished ones included: 5 of 20 games
                // ending on day 3 give 25.0 in that row.
                data += "\t" + Number(Percent(static_cast<int>(std::count(group.days.begin(),
                                                                          group.days.end(), day)),
                                              group.games));
            }
            data += "\n";
        }
        WriteFile(folder / "days.dat", data);
        script += Begin("days.png", 960, 540, "Days survived by level, won or lost (" + who + ")");
        script += fmt::format(
            "set xlabel \"days survived when the game ended\"\nset ylabel \"games (%)\"\nset "
            "yrange [0:*]\n"
            "set xtics 1\n"
            "plot for [c=2:{}] \"days.dat\" using 1:c title columnhead with linespoints "
            "lw 2 pt 7 ps 0.8\n",
            levelColumns);
        pictures.push_back({"days.png", "Days survived by level"});
    }

    // Actions used per game, per level.
    {
        std::set<std::string> actions;
        for (const auto& entry : byLevel) {
            for (const auto& action : entry.second.actions) {
                actions.insert(action.first);
            }
        }
        std::string data = LevelHeader("action", levels);
        for (const std::string& action : actions) {
            data += action;
            for (int level : levels) {
                const auto& group = byLevel.at(level);
                const auto found = group.actions.find(action);
                // The cast avoids whole-number division: 9 uses in 4 games give 2.25.
                data += "\t" + fmt::format("{:.2f}",
                                           found == group.actions.end() || !group.games
                                               ? 0.0
                                               : static_cast<double>(found->second) / group.games);
            }
            data += "\n";
        }
        WriteFile(folder / "actions.dat", data);
        script += Begin("actions.png", 1100, 560, "Actions used per game by level (" + who + ")");
        script += BARS;
        script += "set ylabel \"uses per game\"\nset yrange [0:*]\nset xtics rotate by -35\n";
        script += actions.empty() ? "set label \"no actions\" at graph 0.45, graph 0.5\n"
                                    "plot [0:1][0:1] 1/0 notitle\n"
                                  : fmt::format(
                                        "plot for [c=2:{}] \"actions.dat\" using c:xtic(1) "
                                        "title columnhead\n",
                                        levelColumns);
        pictures.push_back({"actions.png", "Actions used per game by level"});
    }

    // Each vital stat over the game days: its median and p10-p90 band over the games going on.
    for (int level : vitals.Levels()) {
        const std::string name = SimGame::DifficultyName(level);
        const std::string file = "vitals-" + name;
        std::string data = "hour\tday\tgames";
        for (const char* stat : SimVitals::STAT_NAMES) {
            // Three columns per stat; the rows below and the column numbers in the plot commands
            // rely on this order.
            data += fmt::format("\t{0} median\t{0} p10\t{0} p90", stat);
        }
        data += "\n";
        // Hour 36 becomes day 1.500, the x value of the plots. The plots do not read the hour and
        // games columns.
        for (const SimVitals::Band& band : vitals.Bands(level)) {
            // In days survived, as the status line counts them (from 0).
            data += fmt::format("{}\t{:.3f}\t{}", band.hour, band.hour / 24.0, band.games);
            for (std::size_t stat = 0; stat < SimVitals::STATS; ++stat) {
                data +=
                    fmt::format("\t{}\t{}\t{}", band.median[stat], band.p10[stat], band.p90[stat]);
            }
            data += "\n";
        }
        WriteFile(folder / (file + ".dat"), data);
        // No title here, since the multiplot sets one for the page and each panel its own. The 2
        // by 3 layout holds six panels, so more stats than that would need a larger one.
        script += Begin(file + ".png", 1200, 720, "");
        script += fmt::format(
            "set multiplot layout 2,3 title \"Vital stats over the game days, {} ({}): the line "
            "is the median, the band p10-p90 of the games still going\"\n"
            "set yrange [0:100]\nset xrange [0:*]\nset xlabel \"days survived\"\n"
            "set ylabel \"% of the maximum\"\nunset key\n",
            name,
            fmt::format("{}, {} games", runs.front().name,
                        byLevel.contains(level) ? byLevel.at(level).games : 0));
        for (std::size_t stat = 0; stat < SimVitals::STATS; ++stat) {
            // Hour, day and games fill columns 1 to 3. The first stat has its median in 4, p10 in
            // 5 and p90 in 6; the second starts at 7.
            const std::size_t column = 4 + 3 * stat;
            // The band comes first so that the median line is drawn over it; the empty file name
            // makes gnuplot reuse the one before.
            script += fmt::format(
                "set title \"{}\"\n"
                "plot \"{}.dat\" using 2:{}:{} with filledcurves fc rgb \"#7fa7d9\" "
                "fs transparent solid 0.45 title \"p10-p90\", "
                "\"\" using 2:{} with lines lw 2 lc rgb \"#17407a\" title \"median\"\n",
                SimVitals::STAT_NAMES[stat], file, column + 1, column + 2, column);
        }
        // Closes the page; gnuplot cannot switch to the next chart's output while in multiplot
        // mode.
        script += "unset multiplot\n";
        pictures.push_back({file + ".png", "Vital stats over the game days, " + name});
    }

    // The strategies side by side: wins and median days per level.
    if (runs.size() > 1) {
        std::string data = "strategy";
        for (int level : levels) {
            data += "\twins " + SimGame::DifficultyName(level);
        }
        for (int level : levels) {
            data += "\tdays " + SimGame::DifficultyName(level);
        }
        data += "\n";
        for (const SimStrategyRun& run : runs) {
            // The columns follow the first run's levels: one that this run lacks gets "-", and one
            // that only this run has is left out.
            const auto theirs = ByLevel(*run.report);
            data += run.name;
            for (int level : levels) {
                const auto found = theirs.find(level);
                data += "\t" + (found == theirs.end()
                                    ? std::string("-")
                                    : Number(Percent(WinsOf(found->second), found->second.games)));
            }
            for (int level : levels) {
                const auto found = theirs.find(level);
                data +=
                    "\t" + (found == theirs.end()
                                ? std::string("-")
                                : std::to_string(SimReport::Spread::Of(found->second.days).median));
            }
            data += "\n";
        }
        WriteFile(folder / "strategies.dat", data);
        script += Begin("strategies.png", 1200, 520, "");
        script += BARS;
        // Wins fill the first set of level columns and days the second. With three levels
        // levelColumns is 4, so wins are columns 2 to 4 and days 5 to 7, the last being 2 * 4 - 1.
        script += fmt::format(
            "set multiplot layout 1,2 title \"The strategies side by side ({} games each)\"\n"
            "set title \"games won (%)\"\nset yrange [0:100]\nset key outside bottom center "
            "horizontal reverse Left\n"
            "plot for [c=2:{}] \"strategies.dat\" using c:xtic(1) title columnhead\n"
            "set title \"median days survived\"\nset yrange [0:*]\n"
            "set offsets 0, 0, graph 0.1, 0\n"
            "plot for [c={}:{}] \"strategies.dat\" using c:xtic(1) title columnhead\n"
            "unset multiplot\n",
            report.Games(), levelColumns, levelColumns + 1, 2 * levelColumns - 1);
        pictures.push_back({"strategies.png", "The strategies side by side"});
    }
    WriteFile(folder / SCRIPT, script);
    return pictures;
}

// Blocks until the program has ended.
void SimPlot::Draw(const std::filesystem::path& folder, const std::string& program) {
    posix_spawn_file_actions_t actions;
    // The child carries out these actions in the order they are added, so the change of folder
    // must come first for the log to land beside the script.
    posix_spawn_file_actions_init(&actions);
    // The script names its files relative to the folder; what the program says goes to a log.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, LOG, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Added after the log is opened, so that both streams share one file position and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // argv wants writable characters, so these copies supply them and must live until the spawn
    // returns.
    std::string programArg = program;
    std::string scriptArg = SCRIPT;
    char* argv[] = {programArg.data(), scriptArg.data(), nullptr};
    pid_t child = 0;
    // Looks the program up in PATH when its name has no slash. The error comes back as the return
    // value, not in errno, hence strerror(spawned) below.
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw Error(
            fmt::format("cannot run the plotting program \"{}\" ({}): install the Debian "
                        "package {} to draw the charts",
                        program, std::strerror(spawned), PACKAGE));
    }
    int status = 0;
    // A signal can break off the wait while the child still runs, and its status is not there
    // until it ends.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program that is not there at all shows as the child's exit code 127 where the spawn
    // itself cannot tell.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        throw Error(
            fmt::format("cannot run the plotting program \"{}\": install the Debian "
                        "package {} to draw the charts",
                        program, PACKAGE));
    }
    // A child killed by a signal has no exit code, so WIFEXITED is asked first and such an end
    // counts as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(folder / LOG);
        const std::string said((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        throw Error(fmt::format("the plotting program \"{}\" failed on {}: {}", program, SCRIPT,
                                said.empty() ? "it said nothing" : said));
    }
}

}  // namespace TarnwickSim
