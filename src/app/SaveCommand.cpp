// tarnwick save dump FILE: any save file as JSON, its kind read from the content.
// tarnwick save write KIND IN.json OUT.dat: that JSON back as a save file of that kind.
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
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/nrbf/FormatError.h"
#include "gamestate/SaveFileJson.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveSet.h"
#include "gamestate/SaveVerifier.h"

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

int RunDump(const std::string& file) {
    std::optional<std::string> bytes;
    try {
        // Its kind is known only once it is read: no file longer than the longest kind's is read.
        bytes = Engine::DataFolder::ReadFile(file, SaveFileKind::MAX_LIST_LENGTH);
    } catch (const Engine::Error& error) {
        std::cerr << fmt::format("{}: {}\n", file, error.what());
        return 1;
    }
    if (!bytes) {
        std::cerr << fmt::format("{}: cannot be read\n", file);
        return 1;
    }
    try {
        std::cout << SaveFileJson::Dump(*bytes).dump(2) << "\n";
        return 0;
    } catch (const Nrbf::FormatError& error) {
        std::cerr << fmt::format("{}: byte {}: {}\n", file, error.Offset(), error.Reason());
        return 1;
    }
}

int RunWrite(const std::string& word, const std::string& in, const std::string& out) {
    const auto kind = SaveFileKind::FromWord(word);
    const auto text = ReadWhole(in);
    if (!text) {
        std::cerr << fmt::format("{}: cannot be read\n", in);
        return 1;
    }
    std::string bytes;
    try {
        bytes = SaveFileJson::Write(*kind, *text);
    } catch (const SaveFileJson::Fault& error) {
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
                  << "; use save dump FILE, save write KIND IN.json OUT.dat or save verify "
                     "[DATA_DIR] (save --help)\n";
        exitCode = 2;
    });

    struct Arguments {
        std::string file;
        std::string kind;
        std::string in;
        std::string out;
        std::string dataDir;
    };
    auto arguments = std::make_shared<Arguments>();

    CLI::App* dump = save->add_subcommand("dump", "Print a save file of any kind as JSON");
    dump->add_option("FILE", arguments->file, "The save file")->required();
    dump->callback([arguments, &exitCode] { exitCode = RunDump(arguments->file); });

    std::vector<std::string> words;
    for (auto kind : SaveFileKind::ALL) {
        words.emplace_back(SaveFileKind::Word(kind));
    }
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
