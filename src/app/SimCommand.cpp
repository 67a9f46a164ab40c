// tarnwick sim: whole games played headless by a strategy through the real scenes' buttons, many
// at once, with their report on the terminal, as JSON, as charts and as a web page. Several
// strategies play the same games one after the other, to be set side by side. Exits with 1 when
// any game logged an error, so that a soak run fails on it, or when the charts cannot be drawn.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

#include "app/Commands.h"
#include "sim/ScratchFolder.h"
#include "sim/SimHtml.h"
#include "sim/SimPlot.h"
#include "sim/SimPool.h"
#include "sim/SimReport.h"
#include "sim/SimStrategy.h"

namespace Tarnwick {

namespace {

// Filled by the parser and read by RunSim. A default here stands when its option is not given, and
// the help texts in AddSimCommand repeat these defaults by hand, so the two must be changed
// together.
struct SimOptions {
    int games = 100;
    std::string scenario = "all";
    std::string difficulty = "all";
    std::uint32_t seed = 1;
    std::string strategy = "careful";
    int jobs = 0;  // 0: one per core
    std::string json;
    bool synced = false;       // the games' folders flushed to disk as a player's are
    std::string timelines;     // a folder that keeps each game's timeline
    std::string plot;          // a folder for the charts
    std::string html;          // a page with the tables and the charts
    bool freshScenes = false;  // every scene built from its files for each game
};

// "careful,reckless" in the order given.
std::vector<std::string> StrategiesOf(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The end of the text counts as a last comma. In "careful,reckless" the comma at 7 ends the
    // first name and start becomes 8; no further comma is found, so 16, the length, ends the
    // second and start 17 stops the loop. Empty parts are kept: "a,,b" gives three names and an
    // empty text gives one empty name, so the result has at least one entry.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// The strategies side by side: wins and days per level.
std::string ComparisonText(const std::vector<TarnwickSim::SimStrategyRun>& runs) {
    std::string out = fmt::format("\nstrategies side by side\n{:<10} {:<9} {:>6} {:>7}  {}\n",
                                  "strategy", "level", "games", "won %", "days med [p10-p90]");
    for (const auto& run : runs) {
        for (const auto& [level, group] : TarnwickSim::SimPlot::ByLevel(*run.report)) {
            // The wins of a level are split over several entries, so they are summed before the
            // percentage is taken.
            int wins = 0;
            for (const auto& entry : group.wins) {
                wins += entry.second;
            }
            const auto days = TarnwickSim::SimReport::Spread::Of(group.days);
            out += fmt::format("{:<10} {:<9} {:>6} {:>7.1f}  {} [{}-{}]\n", run.name,
                               TarnwickSim::SimGame::DifficultyName(level), group.games,
                               TarnwickSim::SimPlot::Percent(wins, group.games), days.median,
                               days.p10, days.p90);
        }
    }
    return out;
}

// Any value but "all" must be a number, as std::stoi throws on other text. OneOrAll has to have
// passed the value first.
std::vector<int> Choice(const std::string& value, const std::vector<int>& all) {
    if (value == "all") {
        return all;
    }
    return {std::stoi(value)};
}

// CLI11 takes an empty string from a validator as acceptance and any other text as the error to
// show. The lambda runs at parse time, so it keeps its own copy of allowed; what is kept as a bare
// pointer and must live as long, as a string literal does.
CLI::Validator OneOrAll(const std::vector<int>& allowed, const char* what) {
    return CLI::Validator(
        [allowed, what](const std::string& value) -> std::string {
            if (value == "all") {
                return "";
            }
            for (int id : allowed) {
                // Compared as text, so "010" is not taken for 10.
                if (value == std::to_string(id)) {
                    return "";
                }
            }
            std::string list;
            for (int id : allowed) {
                // The comma after the last id is wanted: the message then reads "use one of 10,
                // 20, 30, or all".
                list += std::to_string(id) + ", ";
            }
            return fmt::format("no {} {}: use one of {}or all", what, value, list);
        },
        "ID|all");
}

// A bar on the terminal that redraws in place; nothing when standard error is not a terminal.
class ProgressBar {
public:
    explicit ProgressBar(bool shown) : shown_(shown) {}
    void Show(int done, int total) {
        if (!shown_ || total <= 0) {
            return;
        }
        constexpr int WIDTH = 40;
        // The division rounds down: 50 of 200 games fill 10 of the 40 cells, and the last cell
        // fills only when done reaches total. A done above total would make the count of dots
        // negative.
        const int filled = done * WIDTH / total;
        // The carriage return puts each bar over the one before it; the line feed below is held
        // back until the last game, so that the finished bar stays on its own line.
        std::fprintf(stderr, "\r[%s%s] %d/%d games", std::string(filled, '#').c_str(),
                     std::string(WIDTH - filled, '.').c_str(), done, total);
        if (done == total) {
            std::fprintf(stderr, "\n");
        }
        std::fflush(stderr);
    }

private:
    bool shown_;
};

// Returns 2 for an unknown strategy, 1 when the run, the report or the charts fail or a game
// counted errors, and 0 otherwise. Each strategy is planned, played and reported in turn, and the
// comparison, the charts and the page follow once all reports are complete.
int RunSim(const AppOptions& app, const SimOptions& o) {
    const std::vector<std::string> strategies = StrategiesOf(o.strategy);
    for (const std::string& name : strategies) {
        // All names are tried before anything is played or any folder is made, so a wrong second
        // name does not cost the first strategy's run.
        if (!TarnwickSim::SimStrategy::Make(name)) {
            std::cerr << "tarnwick sim: no strategy \"" << name << "\"\n";
            return 2;
        }
    }
    // hardware_concurrency may return 0 when the number of cores is unknown; the maximum keeps at
    // least one job.
    const int jobs =
        o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A seed set in the general options goes before this command's own.
    const std::uint32_t seed = app.seed ? *app.seed : o.seed;
    AppOptions base = app;
    base.quiet = true;
    base.throwawayData = !o.synced;
    // The factory holds base by value and changes a fresh copy at each call, so one game's folder
    // and seed do not carry over to the next, nor between games played at once.
    TarnwickSim::SimGame game(
        [base](std::uint32_t gameSeed, const std::filesystem::path& dataDir) {
            AppOptions options = base;
            options.dataDir = dataDir.string();
            options.seed = gameSeed;
            return MakeGameContext(options);
        },
        app.ResolvedContentDir());
    game.SetPrototypes(!o.freshScenes);
    if (!o.timelines.empty()) {
        std::error_code made;
        std::filesystem::create_directories(o.timelines, made);
        game.SetTimelineFolder(o.timelines);
    }
    // The process id keeps the work folders of two runs at the same time apart, so that neither
    // removes the other's.
    const std::filesystem::path workDir =
        TarnwickSim::ScratchFolder() / fmt::format("tarnwick-sim-{}", ::getpid());
    // Each strategy plays the same games; the charts' hour-by-hour stats are of the first.
    std::vector<TarnwickSim::SimReport> reports(strategies.size());
    TarnwickSim::SimVitals vitals;
    std::string text;
    int errors = 0;
    for (std::size_t s = 0; s < strategies.size(); ++s) {
        // Only the strategy's name differs between the passes. The seed, scenarios and levels must
        // stay the same for the strategies to be comparable.
        const auto plans = TarnwickSim::SimPool::Plan(
            o.games, Choice(o.scenario, TarnwickSim::SimGame::Scenarios()),
            Choice(o.difficulty, TarnwickSim::SimGame::Difficulties()), seed, strategies[s]);
        // Set anew in each pass, so it is off again from the second strategy on.
        game.SetKeepVitals(s == 0 && !o.plot.empty());
        ProgressBar bar(!app.quiet && ::isatty(STDERR_FILENO));
        // A steady clock, so setting the system time during a long run cannot distort the
        // duration. Planning is not counted.
        const auto start = std::chrono::steady_clock::now();
        std::vector<TarnwickSim::SimGameResult> results;
        try {
            results = TarnwickSim::SimPool::Run(
                game, plans, jobs, workDir, [&bar](int done, int total) { bar.Show(done, total); });
        } catch (const std::exception& e) {
            std::cerr << "tarnwick sim: " << e.what() << "\n";
            // The error code form does not throw, so a folder that cannot be removed does not hide
            // the failure just reported.
            std::error_code ec;
            std::filesystem::remove_all(workDir, ec);
            return 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& result : results) {
            reports[s].Add(result);
            if (s == 0) {
                vitals.Add(result);
            }
        }
        const std::string part = (strategies.size() > 1 ? "strategy " + strategies[s] + ": " : "") +
                                 reports[s].Text(seconds, jobs);
        std::cout << part << (s + 1 < strategies.size() ? "\n" : "");
        // Gathers the tables for the web page, without the blank line that goes to the terminal
        // between strategies.
        text += part;
        // Summed over all strategies, so an error under any of them decides the exit code.
        errors += reports[s].Errors();
        if (s == 0 && !o.json.empty()) {
            std::ofstream out(o.json, std::ios::binary | std::ios::trunc);
            // The seed passed here is the one really used, which may differ from o.seed.
            out << reports[s].Json(seconds, jobs, strategies[s], seed);
            if (!out) {
                std::cerr << "tarnwick sim: cannot write the report to " << o.json << "\n";
                return 1;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(workDir, ec);
    std::vector<TarnwickSim::SimStrategyRun> runs;
    for (std::size_t s = 0; s < strategies.size(); ++s) {
        // Each run points into reports, which therefore must not grow or be moved from here on. It
        // was given its full size before the loop.
        runs.push_back({strategies[s], &reports[s]});
    }
    if (runs.size() > 1) {
        const std::string comparison = ComparisonText(runs);
        std::cout << comparison;
        text += comparison;
    }
    // The page is written inside this branch because it needs the names of the pictures that were
    // just made.
    if (!o.plot.empty()) {
        try {
            const auto pictures = TarnwickSim::SimPlot::Write(o.plot, runs, vitals);
            TarnwickSim::SimPlot::Draw(o.plot);
            if (!o.html.empty()) {
                // Both paths are made absolute so that one can be expressed relative to the other.
                // With --plot out/charts and --html out/report.html the picture folder becomes
                // "charts", and the two can be moved together.
                const std::filesystem::path page = std::filesystem::absolute(o.html);
                TarnwickSim::SimHtml::Page content{
                    runs, seed,
                    // How it was made, by the choices that decide the games (no paths).
                    fmt::format("tarnwick sim --games {} --scenario {} --difficulty {} --seed {} "
                                "--strategy {}",
                                o.games, o.scenario, o.difficulty, seed, o.strategy),
                    pictures,
                    std::filesystem::absolute(o.plot)
                        .lexically_relative(page.parent_path())
                        .generic_string(),
                    text};
                // Charts in the page's own folder, as with --plot out --html out/report.html, give
                // "."; it is passed on as an empty name.
                if (content.pictureFolder == ".") {
                    content.pictureFolder.clear();
                }
                std::ofstream out(page, std::ios::binary | std::ios::trunc);
                out << TarnwickSim::SimHtml::Of(content);
                if (!out) {
                    std::cerr << "tarnwick sim: cannot write the page " << o.html << "\n";
                    return 1;
                }
            }
        } catch (const std::exception& e) {
            std::cerr << "tarnwick sim: " << e.what() << "\n";
            return 1;
        }
    }
    return errors > 0 ? 1 : 0;
}

}  // namespace

// Parsing happens after this function has returned. The callback therefore shares ownership of o,
// while options and exitCode are held by reference and must outlive the parse. RunSim sees options
// as they stand when the callback runs, not as they are now.
void AddSimCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    auto o = std::make_shared<SimOptions>();
    CLI::App* sim =
        app.add_subcommand("sim", "Play whole games headless with a strategy and report them");
    sim->add_option("--games", o->games, "How many games (default: 100)")
        ->check(CLI::Range(1, 10000000));
    sim->add_option("--scenario", o->scenario, "Scenario 1001 to 1004, or all (default)")
        ->check(OneOrAll(TarnwickSim::SimGame::Scenarios(), "scenario"));
    sim->add_option("--difficulty", o->difficulty, "Level 10, 20 or 30, or all (default)")
        ->check(OneOrAll(TarnwickSim::SimGame::Difficulties(), "difficulty"));
    sim->add_option("--seed", o->seed,
                    "Seed of the run: the same seed plays the same games (default: 1)");
    std::string names;
    for (const auto& name : TarnwickSim::SimStrategy::Names()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    sim->add_option("--strategy", o->strategy,
                    "How to play: " + names +
                        " (default: careful); several, as careful,reckless,random, play the same "
                        "games one after the other and are set side by side")
        ->check(CLI::Validator(
            [](const std::string& value) -> std::string {
                // Each part between commas must be a known name, and the empty part after a
                // trailing comma is looked up like the others.
                const auto known = TarnwickSim::SimStrategy::Names();
                for (const std::string& name : StrategiesOf(value)) {
                    if (std::find(known.begin(), known.end(), name) == known.end()) {
                        return "no strategy \"" + name + "\"";
                    }
                }
                return "";
            },
            "NAME[,NAME...]"));
    // The range leaves out 0, so a 0 in jobs means that the option was not given.
    sim->add_option("--jobs", o->jobs, "Games played at once (default: one per core)")
        ->check(CLI::Range(1, 1024));
    sim->add_option("--json", o->json,
                    "Also write the report (of the first strategy) as JSON to this file");
    sim->add_option("--timelines", o->timelines,
                    "Keep each game's timeline in this folder, as "
                    "timeline-SCENARIO-LEVEL-SEED.dat (draw one with save chart)");
    sim->add_flag("--synced", o->synced,
                  "Flush every write of the games to disk, as a player's folder is (slower; the "
                  "report is the same)");
    sim->add_flag("--fresh-scenes", o->freshScenes,
                  "Build every scene from its files for each game rather than copy the scenes "
                  "built once per worker (slower; the report is the same)");
    // The option is kept for the needs call below: without a chart folder RunSim does not reach
    // the code that writes the page, and --html alone would do nothing.
    CLI::Option* plot = sim->add_option(
        "--plot", o->plot,
        "Also draw the report as PNG charts into this folder, with their data and the gnuplot "
        "script (needs the gnuplot program)");
    sim->add_option("--html", o->html,
                    "Also write one web page with the tables and the charts (needs --plot)")
        ->needs(plot);
    sim->callback([&options, &exitCode, o] { exitCode = RunSim(options, *o); });
}

}  // namespace Tarnwick
