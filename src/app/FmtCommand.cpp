// tarnwick fmt [--check] [--content DIR] [FILES...]: writes scene, include and template files in
// their canonical form (see SceneFormatter). Without FILES, every .jsonc file of the content
// folder. A file is replaced atomically and only when its text changes; a file that cannot be
// read is named with its line and left as it is. With --check nothing is written: the files not
// in canonical form are listed and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/Commands.h"
#include "app/SceneFormatter.h"
#include "engine/DataFolder.h"

namespace Tarnwick {

namespace fs = std::filesystem;

namespace {

constexpr const char* SCENE_FILE_EXTENSION = ".jsonc";

struct FmtRequest {
    bool check = false;
    std::string contentDir;
    std::vector<std::string> files;
};

struct FileToFormat {
    fs::path path;
    std::string shownAs;  // relative to the content folder when found there
};

std::vector<FileToFormat> FilesOf(const FmtRequest& request, const AppOptions& options) {
    std::vector<FileToFormat> files;
    if (!request.files.empty()) {
        for (const auto& file : request.files) {
            files.push_back({file, file});
        }
        return files;
    }
    AppOptions resolved = options;
    if (!request.contentDir.empty()) {
        resolved.contentDir = request.contentDir;
    }
    const fs::path root = resolved.ResolvedContentDir();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == SCENE_FILE_EXTENSION) {
            files.push_back({it->path(), it->path().lexically_relative(root).generic_string()});
        }
    }
    if (ec) {
        std::cerr << "tarnwick fmt: cannot list " << root.string() << ": " << ec.message() << "\n";
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.shownAs < b.shownAs; });
    return files;
}

bool ReadWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Returns the exit code: 1 when a file cannot be read or written, or with --check is not
// canonical.
int RunFmt(const FmtRequest& request, const AppOptions& options) {
    const auto files = FilesOf(request, options);
    int unreadable = 0;
    int changed = 0;
    for (const auto& file : files) {
        std::string text;
        if (!ReadWhole(file.path, text)) {
            std::cerr << file.shownAs << ": cannot read the file\n";
            ++unreadable;
            continue;
        }
        const SceneFormatter::Result formatted = SceneFormatter::Format(text);
        if (!formatted.ok) {
            std::cerr << file.shownAs << ":" << formatted.line << ": " << formatted.error
                      << " (the file is left as it is)\n";
            ++unreadable;
            continue;
        }
        if (formatted.text == text) {
            continue;
        }
        ++changed;
        if (request.check) {
            std::cout << "not canonical: " << file.shownAs << "\n";
            continue;
        }
        try {
            Engine::DataFolder::WriteAtomically(file.path, formatted.text);
            std::cout << "formatted " << file.shownAs << "\n";
        } catch (const std::exception& e) {
            std::cerr << "tarnwick fmt: " << e.what() << "\n";
            ++unreadable;
        }
    }
    if (request.check) {
        std::cout << changed << " of " << files.size() << " files not in canonical form\n";
    } else {
        std::cout << changed << " of " << files.size() << " files rewritten\n";
    }
    return unreadable > 0 || (request.check && changed > 0) ? 1 : 0;
}

}  // namespace

void AddFmtCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    CLI::App* fmt = app.add_subcommand(
        "fmt",
        "Write scene, include and template files in their canonical form (keys in a stable "
        "order, short objects and lists on one line, comments kept)");
    auto request = std::make_shared<FmtRequest>();
    fmt->add_flag("--check", request->check,
                  "Write nothing; list the files not in canonical form and exit with 1 if any");
    fmt->add_option("--content", request->contentDir,
                    "Folder of the content whose .jsonc files to format (without FILES)")
        ->check(CLI::ExistingDirectory);
    fmt->add_option("files", request->files, "Files to format instead of the whole content")
        ->check(CLI::ExistingFile);
    fmt->callback([&options, &exitCode, request] { exitCode = RunFmt(*request, options); });
}

}  // namespace Tarnwick
