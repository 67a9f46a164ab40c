// The built program in the terminal: typed lines on standard input, the screens on standard
// output as plain lines (a pipe gets no terminal codes), and the window's preferences kept.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    std::string output;
    int code = -1;
};

// Runs tarnwick with these words after its data and content folders, standard input from a file
// of the typed lines.
Ran Tarnwick(const fs::path& data, const std::string& words, const std::string& typed) {
    const fs::path input = data.parent_path() / "typed.txt";
    std::ofstream(input) << typed;
    const std::string command = std::string(TARNWICK_BINARY) + " --data-dir " + data.string() +
                                " --content " + TARNWICK_CONTENT_DIR + " --seed 3 " + words +
                                " < " + input.string() + " 2>&1";
    Ran run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char chunk[4096];
    for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        run.output.append(chunk, got);
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    return run;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(TextCommand, TheFirstStartInTheTerminalAcceptsTheDisclaimerForTheWindowToo) {
    for (const char* words : {"--text", "play --text"}) {
        SCOPED_TRACE(words);
        TestSupport::TempFolder temp;
        const fs::path data = temp.Path() / "data";
        const Ran run = Tarnwick(data, words, "1\n");
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(run.output.rfind("\n免责声明\n", 0), 0u) << "nothing before the first screen:\n"
                                                           << run.output;
        EXPECT_NE(run.output.find("\n→ 我同意\n"), std::string::npos) << run.output;
        // The input ended once the next screen was there: the main menu.
        EXPECT_NE(run.output.find("[5] 新游戏\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
        EXPECT_NE(Read(data / "prefs.json").find("\"approved_disclaimer\": 1"), std::string::npos)
            << Read(data / "prefs.json");
    }
}

TEST(TextCommand, TheTerminalTakesNoWindowOptions) {
    TestSupport::TempFolder temp;
    const Ran run = Tarnwick(temp.Path() / "data", "--text --screenshot x.png", "");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("--text"), std::string::npos) << run.output;
}

}  // namespace
