/*
 * Writes the results of one or more strategies as an HTML page, returned as a string. The first
 * run fills the heading and the two main tables; the comparison, the charts and the text report
 * appear only when there is something to put in them. Table cells are escaped in one place, Row,
 * while text outside the tables is escaped where it is inserted.
 */
#include "sim/SimHtml.h"

#include <fmt/format.h>

namespace TarnwickSim {

namespace {

// Lists the entries in the map's order, by name: "rescued 1, safety 3". An empty map gives "-", so
// the cell is not left blank.
std::string Counts(const std::map<std::string, int>& counts) {
    std::string out;
    for (const auto& [name, count] : counts) {
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", name, count);
    }
    return out.empty() ? "-" : out;
}

int Sum(const std::map<std::string, int>& counts) {
    int sum = 0;
    for (const auto& entry : counts) {
        sum += entry.second;
    }
    return sum;
}

// A median of 9 with 4 and 15 around it reads "9 [4-15]", the form the column heads announce.
std::string SpreadCell(const std::vector<int>& values) {
    const SimReport::Spread s = SimReport::Spread::Of(values);
    return fmt::format("{} [{}-{}]", s.median, s.p10, s.p90);
}

// Takes raw text: a cell escaped beforehand would show its entities to the reader. The tag is
// inserted as it is and must come from the code.
std::string Row(const std::vector<std::string>& cells, const char* tag = "td") {
    std::string out = "<tr>";
    for (const std::string& cell : cells) {
        out += fmt::format("<{0}>{1}</{0}>", tag, SimHtml::Escape(cell));
    }
    return out + "</tr>\n";
}

// The nine cells follow the order of GROUP_HEAD; a column added to one has to be added to the
// other at the same place.
std::string GroupRow(const std::string& scenario, int level, const SimReport::Group& group) {
    return Row({scenario, SimGame::DifficultyName(level), std::to_string(group.games),
                fmt::format("{:.1f}", SimPlot::Percent(Sum(group.wins), group.games)),
                Counts(group.wins), Counts(group.deaths), std::to_string(group.unfinished),
                SpreadCell(group.days), SpreadCell(group.miles)});
}

const std::vector<std::string> GROUP_HEAD{"wilderness",
                                          "level",
                                          "games",
                                          "won %",
                                          "wins",
                                          "deaths",
                                          "unfinished",
                                          "days median [p10-p90]",
                                          "miles median [p10-p90]"};

}  // namespace

// Works in one pass over the original text, so the "&" of an entity it adds is not escaped again:
// "a<b" becomes "a&lt;b". Single quotes stay as they are, so attribute values must stand in double
// quotes.
std::string SimHtml::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Needs at least one run, since the first is taken without a check, and each run's report must
// still exist.
std::string SimHtml::Of(const Page& page) {
    const SimStrategyRun& main = page.runs.front();
    // The doubled braces of the style rules come out as single ones; only the numbered ones are
    // filled in.
    std::string out = fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Tarnwick simulated games: {0}</title>\n"
        "<style>body{{font-family:sans-serif;max-width:1240px;margin:1em auto;padding:0 1em}}"
        "table{{border-collapse:collapse;margin:0.5em 0 1.5em}}"
        "td,th{{border:1px solid #bbb;padding:0.2em 0.6em;text-align:left}}"
        "th{{background:#eee}}img{{max-width:100%}}figure{{margin:1em 0}}</style>\n"
        "</head>\n<body>\n<h1>Simulated games: the {0} player</h1>\n"
        "<p>{1} games, seed {2}.</p>\n",
        Escape(main.name), main.report->Games(), page.seed);
    if (!page.command.empty()) {
        out += "<p>Made with <code>" + Escape(page.command) + "</code></p>\n";
    }
    out += "<h2>By level</h2>\n<table>\n" + Row(GROUP_HEAD, "th");
    // These rows join the wildernesses, hence "all" in the first column.
    for (const auto& [level, group] : SimPlot::ByLevel(*main.report)) {
        out += GroupRow("all", level, group);
    }
    out += "</table>\n<h2>By wilderness and level</h2>\n<table>\n" + Row(GROUP_HEAD, "th");
    // The key is the scenario id followed by the level.
    for (const auto& [key, group] : main.report->Groups()) {
        out += GroupRow(SimGame::ScenarioName(key.first), key.second, group);
    }
    out += "</table>\n";
    // With a single run this table would only repeat figures from the first one.
    if (page.runs.size() > 1) {
        out +=
            "<h2>The strategies side by side</h2>\n<table>\n" +
            Row({"strategy", "level", "games", "won %", "days median [p10-p90]", "deaths"}, "th");
        for (const SimStrategyRun& run : page.runs) {
            for (const auto& [level, group] : SimPlot::ByLevel(*run.report)) {
                out += Row({run.name, SimGame::DifficultyName(level), std::to_string(group.games),
                            fmt::format("{:.1f}", SimPlot::Percent(Sum(group.wins), group.games)),
                            SpreadCell(group.days), Counts(group.deaths)});
            }
        }
        out += "</table>\n";
    }
    if (!page.pictures.empty()) {
        out += "<h2>Charts</h2>\n";
    }
    for (const SimPlot::Picture& picture : page.pictures) {
        // The folder "charts" and the file "days.png" give "charts/days.png"; without a folder the
        // picture is looked for beside the page.
        const std::string src =
            page.pictureFolder.empty() ? picture.file : page.pictureFolder + "/" + picture.file;
        out += fmt::format(
            "<figure><img src=\"{0}\" alt=\"{1}\"><figcaption>{1}</figcaption>"
            "</figure>\n",
            Escape(src), Escape(picture.title));
    }
    if (!page.text.empty()) {
        // The pre element keeps the report's line breaks and aligned columns.
        out += "<h2>The text report</h2>\n<pre>" + Escape(page.text) + "</pre>\n";
    }
    return out + "</body>\n</html>\n";
}

}  // namespace TarnwickSim
