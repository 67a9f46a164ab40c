// The report's charts: the data files hold the report's figures for a small fixed run, the script
// draws a picture of each, a missing or failing plotting program is a clear error, and the page
// shows the tables and links every picture.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "engine/Error.h"
#include "sim/SimHtml.h"
#include "sim/SimPlot.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGameResult;
using TarnwickSim::SimHtml;
using TarnwickSim::SimPlot;
using TarnwickSim::SimReport;
using TarnwickSim::SimStrategyRun;
using TarnwickSim::SimVitals;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SimGameResult Game(int scenario, int difficulty, const char* outcome, const char* kind, int days,
                   std::map<std::string, int> actions = {}) {
    SimGameResult r;
    r.plan.scenario = scenario;
    r.plan.difficulty = difficulty;
    r.outcome = outcome;
    r.kind = kind;
    r.days = days;
    r.actions = std::move(actions);
    return r;
}

// Two wildernesses on two levels, and one game's hours on one of them.
struct SmallRun {
    SimReport careful, reckless;
    SimVitals vitals;
    SmallRun() {
        for (const SimGameResult& game : {
                 Game(1001, 10, "won", "safety", 3, {{"travel", 6}, {"eat", 2}}),
                 Game(1001, 10, "died", "cold", 2, {{"travel", 2}}),
                 Game(1001, 10, "won", "safety", 3, {{"travel", 4}}),
                 Game(1001, 10, "died", "thirst", 1),
                 Game(1003, 10, "won", "rescued", 5, {{"gather wood", 3}}),
                 Game(1001, 30, "died", "cold", 2, {{"travel", 3}}),
                 Game(1003, 30, "died", "condition", 4),
             }) {
            careful.Add(game);
        }
        reckless.Add(Game(1001, 10, "won", "safety", 2));
        reckless.Add(Game(1001, 30, "died", "cold", 1));
        SimGameResult hours = Game(1001, 10, "won", "safety", 1);
        hours.vitals = {{0, {100, 90, 80, 70, 60, 50}}, {1, {99, 89, 79, 69, 59, 49}}};
        vitals.Add(hours);
        SimGameResult other = Game(1001, 10, "won", "safety", 1);
        other.vitals = {{0, {50, 40, 30, 20, 10, 0}}};
        vitals.Add(other);
    }
    std::vector<SimStrategyRun> Runs() const {
        return {{"careful", &careful}, {"reckless", &reckless}};
    }
};

// The small run's charts written into a folder of their own.
struct SimPlotWritten : testing::Test {
    TestSupport::TempFolder work;
    const SmallRun run;
    const std::vector<SimPlot::Picture> pictures =
        SimPlot::Write(work.Path(), run.Runs(), run.vitals);
};

TEST_F(SimPlotWritten, DataFilesHoldTheReportsFigures) {
    struct Case {
        const char* file;
        const char* data;
    };
    const Case cases[] = {
        // Wins in percent; a level a wilderness was not played on is missing, not 0.
        {"wins.dat",
         "wilderness\tPREPARED\tEXTREME\n"
         "Lake\t50.0\t0.0\n"
         "Mountains\t100.0\t0.0\n"
         "all\t60.0\t0.0\n"},
        // Shares of each level's deaths, however many games were won.
        {"deaths.dat",
         "level\tcold\tcondition\tthirst\n"
         "PREPARED (2 deaths)\t50.0\t0.0\t50.0\n"
         "EXTREME (2 deaths)\t50.0\t50.0\t0.0\n"},
        // The share of each level's games that ended on each day, from day 0.
        {"days.dat",
         "day\tPREPARED\tEXTREME\n"
         "0\t0.0\t0.0\n"
         "1\t20.0\t0.0\n"
         "2\t20.0\t50.0\n"
         "3\t40.0\t0.0\n"
         "4\t0.0\t50.0\n"
         "5\t20.0\t0.0\n"},
        // Uses per game over all of a level's games, also those that used none.
        {"actions.dat",
         "action\tPREPARED\tEXTREME\n"
         "eat\t0.40\t0.00\n"
         "gather wood\t0.60\t0.00\n"
         "travel\t2.40\t1.50\n"},
        {"strategies.dat",
         "strategy\twins PREPARED\twins EXTREME\tdays PREPARED\tdays EXTREME\n"
         // the median of two days is the later one, as the report's spreads round
         "careful\t60.0\t0.0\t3\t4\n"
         "reckless\t100.0\t0.0\t2\t1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(work.Path() / c.file), c.data) << c.file;
    }
}

TEST_F(SimPlotWritten, VitalsAreTheMedianAndBandOfTheGamesStillGoingEachHour) {
    const std::string data = Read(work.Path() / "vitals-PREPARED.dat");
    std::istringstream lines(data);
    std::string header, first, second, more;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header.rfind("hour\tday\tgames\tcondition median\tcondition p10\tcondition p90\t", 0),
              0u);
    // Hour 0 of two games (condition 100 and 50): the median rounds up to the higher, p10 is
    // the lower and p90 the higher. Hours are told in days survived too.
    EXPECT_EQ(first.rfind("0\t0.000\t2\t100\t50\t100\t90\t40\t90\t", 0), 0u) << first;
    // Hour 1 has one game left.
    EXPECT_EQ(second,
              "1\t0.042\t1\t99\t99\t99\t89\t89\t89\t79\t79\t79\t69\t69\t69\t59\t59\t59\t49"
              "\t49\t49");
    EXPECT_FALSE(std::getline(lines, more));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "vitals-EXTREME.dat"))
        << "no hours were kept of that level";
}

TEST(SimVitals, HoursTooFewGamesLivedToAreLeftOut) {
    SimVitals vitals;
    for (int game = 0; game < 40; ++game) {
        SimGameResult r = Game(1001, 20, "died", "cold", 1);
        r.vitals = {{0, {static_cast<std::uint8_t>(game), 0, 0, 0, 0, 0}}};
        if (game == 0) {
            r.vitals.push_back({1, {}});  // one game of forty: under the least share
        } else if (game < 3) {
            r.vitals.push_back({3, {}});  // two: at it
        }
        vitals.Add(r);
    }
    const auto bands = vitals.Bands(20);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].hour, 0);
    EXPECT_EQ(bands[1].hour, 3);
    EXPECT_EQ(bands[1].games, 2);
    EXPECT_EQ(bands[0].games, 40);
    EXPECT_EQ(bands[0].median[0], 20);  // the 21st of 0..39, as the report's spreads round
    EXPECT_EQ(bands[0].p10[0], 4);
    EXPECT_EQ(bands[0].p90[0], 35);
    EXPECT_TRUE(vitals.Bands(30).empty());
}

TEST_F(SimPlotWritten, TheScriptDrawsEveryPictureFromItsData) {
    const std::string script = Read(work.Path() / SimPlot::SCRIPT);
    std::set<std::string> files;
    for (const auto& picture : pictures) {
        files.insert(picture.file);
        EXPECT_NE(script.find("set output \"" + picture.file + "\""), std::string::npos)
            << picture.file;
        const std::string data = picture.file.substr(0, picture.file.size() - 4) + ".dat";
        EXPECT_NE(script.find("\"" + data + "\""), std::string::npos) << data;
        EXPECT_FALSE(picture.title.empty());
    }
    EXPECT_EQ(files, (std::set<std::string>{"wins.png", "deaths.png", "days.png", "actions.png",
                                            "vitals-PREPARED.png", "strategies.png"}));
    // One strategy has nothing to set side by side.
    TestSupport::TempFolder alone;
    for (const auto& picture : SimPlot::Write(alone.Path(), {{"careful", &run.careful}}, {})) {
        EXPECT_EQ(picture.file.find("strategies"), std::string::npos);
        EXPECT_EQ(picture.file.find("vitals"), std::string::npos);
    }
}

TEST_F(SimPlotWritten, DrawsEveryPictureAsAPng) {
    SimPlot::Draw(work.Path());
    for (const auto& picture : pictures) {
        EXPECT_EQ(Read(work.Path() / picture.file).substr(0, 8), "\x89PNG\r\n\x1a\n")
            << picture.file;
    }
}

TEST_F(SimPlotWritten, AMissingOrFailingPlottingProgramIsAClearError) {
    struct Case {
        const char* program;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"tarnwick-no-such-plotter", {"tarnwick-no-such-plotter", "gnuplot-nox"}},
        {"false", {"\"false\" failed", "charts.gp"}},
    };
    for (const Case& c : cases) {
        try {
            SimPlot::Draw(work.Path(), c.program);
            ADD_FAILURE() << c.program << " drew";
        } catch (const Engine::Error& e) {
            for (const char* part : c.said) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
            }
        }
    }
}

TEST(SimHtml, ThePageHasTheTablesAndLinksEveryPicture) {
    const SmallRun run;
    SimHtml::Page page;
    page.runs = run.Runs();
    page.seed = 9;
    page.command = "tarnwick sim --seed 9";
    page.pictures = {{"wins.png", "Games won"}, {"vitals-PREPARED.png", "Vital <stats>"}};
    page.pictureFolder = "charts";
    page.text = "a < b & c";
    const std::string html = SimHtml::Of(page);
    std::set<std::string> linked;
    const std::regex img("<img src=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), img);
         it != std::sregex_iterator(); ++it) {
        linked.insert((*it)[1]);
    }
    EXPECT_EQ(linked, (std::set<std::string>{"charts/wins.png", "charts/vitals-PREPARED.png"}));
    for (const char* part : {"seed 9", "<code>tarnwick sim --seed 9</code>",
                             // a group's row: games, won %, wins, deaths
                             "<td>Lake</td><td>PREPARED</td><td>4</td><td>50.0</td>"
                             "<td>safety 2</td><td>cold 1, thirst 1</td>",
                             // the strategies side by side
                             "<td>reckless</td><td>PREPARED</td><td>1</td><td>100.0</td>",
                             "Vital &lt;stats&gt;", "<pre>a &lt; b &amp; c</pre>"}) {
        EXPECT_NE(html.find(part), std::string::npos) << part;
    }
    // Pictures beside the page are linked by their names alone.
    page.pictureFolder.clear();
    EXPECT_NE(SimHtml::Of(page).find("<img src=\"wins.png\""), std::string::npos);
}

// The command: charts and a page from a real run, and a clear failure where the plotting program
// cannot be found.
std::string RunSim(const std::string& env, const std::string& args, int* exitCode) {
    const std::string command = env + " '" + TARNWICK_BINARY + "' --quiet --content '" +
                                TARNWICK_CONTENT_DIR + "' sim " + args + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        out += buffer;
    }
    const int status = pipe ? ::pclose(pipe) : -1;
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(SimCommand, PlotAndHtmlWriteThePicturesAndAPageLinkingThem) {
    TestSupport::TempFolder work;
    const std::string folder = (work.Path() / "charts").string();
    const std::string page = (work.Path() / "report.html").string();
    int code = 0;
    const std::string out =
        RunSim("",
               "--games 3 --scenario 1001 --seed 2 --strategy careful,reckless --plot '" + folder +
                   "' --html '" + page + "'",
               &code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("strategies side by side"), std::string::npos) << out;
    const std::string html = Read(page);
    for (const char* picture :
         {"wins.png", "deaths.png", "days.png", "actions.png", "strategies.png"}) {
        EXPECT_TRUE(std::filesystem::exists(work.Path() / "charts" / picture)) << picture;
        EXPECT_NE(html.find(std::string("src=\"charts/") + picture + "\""), std::string::npos)
            << picture;
    }
    EXPECT_EQ(html.find(work.Path().string()), std::string::npos) << "no machine paths";
}

TEST(SimCommand, PlotWithoutThePlottingProgramFailsNamingIt) {
    TestSupport::TempFolder work;
    int code = 0;
    const std::string out = RunSim("PATH='" + work.Path().string() + "'",
                                   "--games 1 --scenario 1001 --difficulty 10 --plot '" +
                                       (work.Path() / "charts").string() + "'",
                                   &code);
    EXPECT_NE(code, 0) << out;
    EXPECT_NE(out.find("gnuplot"), std::string::npos) << out;
    EXPECT_NE(out.find("gnuplot-nox"), std::string::npos) << out;
}

TEST(SimCommand, RefusesAStrategyListWithAnUnknownNameAndAPageWithoutCharts) {
    struct Case {
        const char* args;
        const char* said;
    };
    const Case cases[] = {
        {"--games 1 --strategy careful,hasty", "hasty"},
        {"--games 1 --strategy careful,", "no strategy"},
        {"--games 1 --html page.html", "--plot"},
    };
    for (const Case& c : cases) {
        int code = 0;
        const std::string out = RunSim("", c.args, &code);
        EXPECT_NE(code, 0) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.said), std::string::npos) << c.args << "\n" << out;
    }
}

}  // namespace
