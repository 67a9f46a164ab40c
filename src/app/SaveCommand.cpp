// tarnwick save dump FILE: any save file as JSON, its kind read from the content.
// tarnwick save write KIND IN.json OUT.dat: that JSON back as a save file of that kind.
// tarnwick save chart SLOT|FILE --png OUT: the chart and recap of a slot's (or a file's) timeline.
// tarnwick save verify [DATA_DIR]: every slot, its manifest and its backups checked; exit code 1
// on any fault. Nothing in the folder is changed.
// A file that cannot be read gives one line naming the file, the byte offset and what is wrong,
// and exit code 1 (a save file longer than any real one is refused unread); the output file is
// only replaced, atomically, once everything has been read.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/Commands.h"
#include "app/TimelinePoster.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/nrbf/FormatError.h"
#include "gamestate/SaveFileJson.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveSet.h"
#include "gamestate/SaveVerifier.h"
#include "outcomes/Timeline.h"
#include "outcomes/TimelineFile.h"
#include "outcomes/TimelineJson.h"

namespace Tarnwick {

namespace {

using TarnwickGame::SaveFileJson;
using TarnwickGame::SaveFileKind;
namespace Nrbf = Engine::Nrbf;

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes.str();
}

// The whole file, or nothing when it cannot be read or is longer than maxLength (said on the
// error stream).
std::optional<std::string> ReadFileOf(const std::string& file, std::uintmax_t maxLength) {
    std::optional<std::string> bytes;
    try {
        bytes = Engine::DataFolder::ReadFile(file, maxLength);
    } catch (const Engine::Error& error) {
        std::cerr << fmt::format("{}: {}\n", file, error.what());
        return std::nullopt;
    }
    if (!bytes) {
        std::cerr << fmt::format("{}: cannot be read\n", file);
    }
    return bytes;
}

std::optional<TarnwickGame::Timeline> DecodeTimeline(const std::string& file,
                                                     const std::string& bytes) {
    std::string why;
    auto timeline = TarnwickGame::Timeline::Decode(bytes, &why);
    if (!timeline) {
        std::cerr << fmt::format("{}: {}\n", file, why);
    }
    return timeline;
}

int RunDump(const std::string& file) {
    // Its kind is known only once it is read: no file longer than the longest kind's is read.
    const std::optional<std::string> bytes = ReadFileOf(file, SaveFileKind::MAX_LIST_LENGTH);
    if (!bytes) {
        return 1;
    }
    if (bytes->starts_with("TWTL")) {
        const auto timeline = DecodeTimeline(file, *bytes);
        if (!timeline) {
            return 1;
        }
        std::cout << TarnwickGame::TimelineJson::Dump(*timeline).dump(2) << "\n";
        return 0;
    }
    try {
        std::cout << SaveFileJson::Dump(*bytes).dump(2) << "\n";
        return 0;
    } catch (const Nrbf::FormatError& error) {
        std::cerr << fmt::format("{}: byte {}: {}\n", file, error.Offset(), error.Reason());
        return 1;
    }
}

// The timeline is no record of the game's own format: it has a word of its own.
constexpr const char* TIMELINE_WORD = "timeline";

int RunWrite(const std::string& word, const std::string& in, const std::string& out) {
    const auto text = ReadWhole(in);
    if (!text) {
        std::cerr << fmt::format("{}: cannot be read\n", in);
        return 1;
    }
    std::string bytes;
    try {
        if (word == TIMELINE_WORD) {
            bytes = TarnwickGame::TimelineJson::Read(*text).Encode();
        } else {
            bytes = SaveFileJson::Write(*SaveFileKind::FromWord(word), *text);
        }
    } catch (const SaveFileJson::Fault& error) {
        std::cerr << fmt::format("{}: {}\n", in, error.what());
        return 1;
    } catch (const TarnwickGame::TimelineJson::Fault& error) {
        std::cerr << fmt::format("{}: {}\n", in, error.what());
        return 1;
    }
    try {
        Engine::DataFolder::WriteAtomically(out, bytes);
        // Written over a slot's game file on purpose: the slot's set takes it in, else the game
        // would refuse the slot as one of two moments.
        const std::filesystem::path path(out);
        if (TarnwickGame::SaveSet::Adopt(
                Engine::DataFolder(path.has_parent_path() ? path.parent_path() : "."),
                path.filename().string(), bytes)) {
            std::cerr << fmt::format("{}: taken into the slot's save\n", out);
        }
    } catch (const Engine::Error& error) {
        std::cerr << fmt::format("tarnwick save: {}\n", error.what());
        return 1;
    }
    return 0;
}

// A slot's number stands for its timeline in the data folder; anything else is a file.
int RunChart(const std::string& source, const std::string& png, const AppOptions& options) {
    std::string file = source;
    if (source == "1" || source == "2" || source == "3") {
        file = (std::filesystem::path(options.ResolvedDataDir()) /
                TarnwickGame::TimelineFile::FileNameOf(std::stoi(source)))
                   .string();
    }
    const std::optional<std::string> bytes =
        ReadFileOf(file, TarnwickGame::Timeline::MAX_FILE_LENGTH);
    const auto timeline = bytes ? DecodeTimeline(file, *bytes) : std::nullopt;
    if (!timeline) {
        return 1;
    }
    std::string why;
    if (!TimelinePoster::WritePng(*timeline, png, why)) {
        std::cerr << fmt::format("tarnwick save chart: {}\n", why);
        return 1;
    }
    return 0;
}

int RunVerify(const std::string& dataDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::cerr << fmt::format("{}: there is no such folder\n", dataDir);
        return 1;
    }
    const Engine::DataFolder folder(dataDir);
    const auto result = TarnwickGame::SaveVerifier::Verify(folder);
    for (const std::string& line : result.lines) {
        std::cout << line << "\n";
    }
    return result.faulty ? 1 : 0;
}

}  // namespace

void AddSaveCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    CLI::App* save = app.add_subcommand("save", "Save files as JSON and back");
    // Checked by hand rather than by the parser, whose message would not name the wrong word.
    save->require_subcommand(0, 1);
    auto unknown = std::make_shared<std::vector<std::string>>();
    save->add_option("WORDS", *unknown)->group("");  // what stands where dump or write should
    save->callback([save, unknown, &exitCode] {
        if (!save->get_subcommands().empty()) {
            return;
        }
        std::cerr << "tarnwick save: "
                  << (unknown->empty() ? std::string("a subcommand is needed")
                                       : "there is no subcommand \"" + unknown->front() + "\"")
                  << "; use save dump FILE, save write KIND IN.json OUT.dat, save chart "
                     "SLOT|FILE --png OUT or save verify [DATA_DIR] (save --help)\n";
        exitCode = 2;
    });

    struct Arguments {
        std::string file;
        std::string kind;
        std::string in;
        std::string out;
        std::string png;
        std::string dataDir;
    };
    auto arguments = std::make_shared<Arguments>();

    CLI::App* dump =
        save->add_subcommand("dump", "Print a save file of any kind (or a timeline) as JSON");
    dump->add_option("FILE", arguments->file, "The save file")->required();
    dump->callback([arguments, &exitCode] { exitCode = RunDump(arguments->file); });

    std::vector<std::string> words;
    for (auto kind : SaveFileKind::ALL) {
        words.emplace_back(SaveFileKind::Word(kind));
    }
    words.emplace_back(TIMELINE_WORD);
    CLI::App* write =
        save->add_subcommand("write", "Write JSON from save dump back as a save file");
    write->add_option("KIND", arguments->kind, "The kind of file")
        ->required()
        ->check(CLI::IsMember(words));
    write->add_option("IN", arguments->in, "The JSON file")->required();
    write->add_option("OUT", arguments->out, "The save file to write")->required();
    write->callback([arguments, &exitCode] {
        exitCode = RunWrite(arguments->kind, arguments->in, arguments->out);
    });

    CLI::App* chart = save->add_subcommand(
        "chart", "Draw the chart and recap of a game's timeline as a PNG picture");
    chart
        ->add_option("SOURCE", arguments->file,
                     "A slot (1, 2 or 3) of the data folder, or a timeline file")
        ->required();
    chart->add_option("--png", arguments->png, "The picture to write")->required();
    chart->callback([arguments, &options, &exitCode] {
        exitCode = RunChart(arguments->file, arguments->png, options);
    });

    CLI::App* verify = save->add_subcommand(
        "verify", "Check every slot's save files, their manifests and their backups");
    verify->add_option("DATA_DIR", arguments->dataDir,
                       "The data folder (else the one the game uses)");
    verify->callback([arguments, &options, &exitCode] {
        exitCode =
            RunVerify(arguments->dataDir.empty() ? options.ResolvedDataDir() : arguments->dataDir);
    });
}

}  // namespace Tarnwick
