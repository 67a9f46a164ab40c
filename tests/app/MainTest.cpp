// The tarnwick command line, run as the built program: help, version, the data folder and seed
// options, and usage errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gamestate/Version.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What one run of the program left behind. An exitCode of -1 means that it did not end by exiting,
// for example because a signal killed it.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty text, so a missing log shows up as a failed
// search and not as an error here.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each run gets a home of its own, so the per-user default folder never touches the real one,
// an empty content folder, and only the environment given.
class TarnwickCommand : public ::testing::Test {
protected:
    // Starts the built program with these arguments, waits for it to end and returns its exit code
    // and both outputs. The environment is exactly env plus the two defaults; emplace leaves a
    // value alone that the caller has already given.
    Outcome Tarnwick(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        env.emplace("HOME", (temp.Path() / "home").string());
        env.emplace("XDG_DATA_HOME", "");
        std::vector<std::string> envText;
        for (const auto& [k, v] : env) {
            envText.push_back(k + "=" + v);
        }
        args.insert(args.begin(), TARNWICK_BINARY);
        // execve wants arrays of plain pointers closed by a null pointer. They point into the
        // strings of args and envText, so neither vector may change from here on; that is why the
        // program's own path is inserted first.
        std::vector<char*> argv, envp;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        for (auto& e : envText) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        // Files rather than pipes take the output, so a child that prints a lot cannot block on a
        // full pipe while the parent waits. O_TRUNC clears what an earlier run in the same test
        // wrote.
        const fs::path outFile = temp.Path() / "out.txt", errFile = temp.Path() / "err.txt";
        const pid_t child = fork();
        // The paths and arrays are built before the fork, which leaves the child little more than
        // system calls to make.
        if (child == 0) {
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            execve(argv[0], argv.data(), envp.data());
            // Reached only when execve fails. _exit ends the child without running the exit
            // handlers or flushing the buffers it copied from the test program, and 127 is the
            // shell's code for a command that could not be run.
            _exit(127);
        }
        int status = 0;
        // The output files are complete only once the child has ended, so the wait must come
        // before they are read.
        waitpid(child, &status, 0);
        Outcome run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Slurp(outFile);
        run.err = Slurp(errFile);
        return run;
    }
    // Options that stop the game right after its data folder and log are set up: no window opens.
    std::vector<std::string> Quick(std::vector<std::string> more) {
        fs::create_directories(temp.Path() / "content");
        // These options go behind the caller's, so in the case of a bare --seed the word that
        // follows it is --content and not a number.
        more.insert(more.end(), {"--content", (temp.Path() / "content").string(), "--scene",
                                 "no_such_scene", "--quiet"});
        return more;
    }

    // Made anew for each test but shared by all runs within one, so files left by one run are
    // still there for the next.
    TestSupport::TempFolder temp;
};

TEST_F(TarnwickCommand, HelpNamesTheOptionsAndSucceeds) {
    const Outcome run = Tarnwick({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* option :
         {"--help", "--version", "--data-dir", "--seed", "TARNWICK_DATA_DIR"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option << " in\n" << run.out;
    }
}

TEST_F(TarnwickCommand, VersionIsTheOneTheMainMenuShows) {
    const Outcome run = Tarnwick({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    const TarnwickGame::Version shown;
    EXPECT_EQ(run.out, "tarnwick " + shown.GetVersionText() + "\n");
    // The literal pins the version as well: a change to GetVersionText alone would pass the check
    // above but not this one, so a new version means a new text here.
    EXPECT_EQ(run.out, "tarnwick UPDATE 319\n");
}

TEST_F(TarnwickCommand, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
    // An ordinary file, used below where the program expects a data folder.
    std::ofstream(temp.Path() / "a file") << "x";
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        const char* mention;
    };
    // 4294967296 is 2^32, one more than the largest seed that fits in 32 bits. The folder cases
    // give the same bad path once by option and once by environment, and both must be refused.
    const std::vector<Case> cases = {
        {{"--no-such-option"}, {}, "--no-such-option"},
        {{"--seed"}, {}, "--seed"},
        {{"--seed", "abc"}, {}, "abc"},
        {{"--seed", "-1"}, {}, "-1"},
        {{"--seed", "4294967296"}, {}, "4294967296"},
        {{"--data-dir", (temp.Path() / "a file").string()}, {}, "not a folder"},
        {{"--data-dir", ""}, {}, "must be named"},
        {{}, {{"TARNWICK_DATA_DIR", (temp.Path() / "a file").string()}}, "not a folder"},
        {{"stray-argument"}, {}, "stray-argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mention);
        const Outcome run = Tarnwick(Quick(c.args), c.env);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        // The per-user data folder would be made below home/.local, so its absence shows that the
        // arguments were refused before any default folder was created.
        EXPECT_FALSE(fs::exists(temp.Path() / "home" / ".local")) << "nothing made on an error";
    }
}

TEST_F(TarnwickCommand, TheDataFolderComesFromTheOptionThenTheEnvironmentThenTheUser) {
    const fs::path option = temp.Path() / "from option", env = temp.Path() / "from env";
    const fs::path user = temp.Path() / "home" / ".local" / "share" / "tarnwick";
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // From the strongest source to the weakest. The first case sets both the option and the
    // variable and expects the option's folder; the last sets neither and falls back to the folder
    // under HOME.
    const std::vector<Case> cases = {
        {{"--data-dir", option.string()}, {{"TARNWICK_DATA_DIR", env.string()}}, option},
        {{}, {{"TARNWICK_DATA_DIR", env.string()}}, env},
        {{}, {}, user},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        // A folder made by the case before would otherwise be found by the check that the other
        // two do not exist.
        fs::remove_all(option);
        fs::remove_all(env);
        fs::remove_all(user);
        const Outcome run = Tarnwick(Quick(c.args), c.env);
        // Exit code 1, not the 2 of a usage error: the arguments were accepted and the run got as
        // far as looking for the scene.
        EXPECT_EQ(run.exitCode, 1) << "the missing scene ends the run: " << run.err;
        EXPECT_NE(run.err.find("no_such_scene"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(c.expected / "tarnwick.log")) << run.err;
        for (const auto& other : {option, env, user}) {
            if (other != c.expected) {
                EXPECT_FALSE(fs::exists(other)) << other;
            }
        }
    }
}

// Each command that needs the content stops with one line naming the setting that misled it, and
// a folder named on the command line wins over the environment.
TEST_F(TarnwickCommand, EveryCommandSaysWhenTheContentIsNotThere) {
    // This folder is not created, and no command in the loop passes --content, so the variable
    // alone decides where the content is looked for.
    const std::string gone = (temp.Path() / "gone").string();
    const std::string data = (temp.Path() / "data").string();
    const std::vector<std::vector<std::string>> commands = {
        {"check"}, {"fmt", "--check"}, {"sim", "--games", "1", "--jobs", "1"}, {"--scene", "boot"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> args = {"--quiet", "--data-dir", data};
        args.insert(args.end(), command.begin(), command.end());
        const Outcome run = Tarnwick(args, {{"TARNWICK_CONTENT_DIR", gone}});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("TARNWICK_CONTENT_DIR names no folder: " + gone), std::string::npos)
            << run.err;
    }
    // This folder exists but is empty. The complaint changes from a folder that is not there to
    // one without scene files, which shows that --content was used and the variable ignored.
    fs::create_directories(temp.Path() / "empty");
    const Outcome named = Tarnwick(
        {"--quiet", "--data-dir", data, "--content", (temp.Path() / "empty").string(), "check"},
        {{"TARNWICK_CONTENT_DIR", gone}});
    EXPECT_EQ(named.exitCode, 1) << named.err;
    EXPECT_NE(named.out.find("no scene files"), std::string::npos) << named.out << named.err;
}

TEST_F(TarnwickCommand, AGivenSeedIsWrittenToTheLog) {
    const fs::path data = temp.Path() / "data";
    // 4294967295 is 2^32 - 1, the largest seed of 32 bits, so a narrower or signed type on the way
    // to the log would show. The outcome is dropped because the log alone is of interest.
    Tarnwick(Quick({"--data-dir", data.string(), "--seed", "4294967295"}));
    EXPECT_NE(Slurp(data / "tarnwick.log").find("random seed 4294967295 (set by --seed)"),
              std::string::npos)
        << Slurp(data / "tarnwick.log");
}

}  // namespace

// What a user types who has not read the help, and what they are told.
TEST_F(TarnwickCommand, SubcommandsAndSharedOptionsAnswerInPlainWords) {
    const std::string empty = (temp.Path() / "empty content").string();
    fs::create_directories(empty);
    std::ofstream(temp.Path() / "not a save") << "x";
    const std::string notASave = (temp.Path() / "not a save").string();
    const std::string data = (temp.Path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;     // in standard error, or standard output for exit code 0
        const char* notSays;  // nullptr: nothing to rule out
    };
    const std::vector<Case> cases = {
        {{"save", "frob", "x"}, 2, "there is no subcommand \"frob\"", "A subcommand is required"},
        {{"save"}, 2, "a subcommand is needed", nullptr},
        {{"--after", "-1"},
         2,
         "--after: takes a number of seconds of at least 0, not -1",
         "179769"},
        {{"--after", "soon"}, 2, "not soon", nullptr},
        // The shared options stand on either side of the subcommand.
        {{"fmt", "--check", "--content", empty, "--data-dir", data, "--quiet"}, 0, "", nullptr},
        {{"--data-dir", data, "--quiet", "fmt", "--check", "--content", empty}, 0, "", nullptr},
        {{"save", "dump", notASave, "--data-dir", data}, 1, "not a save", "not expected"},
        {{"--data-dir", data, "save", "dump", notASave}, 1, "not a save", "not expected"},
        {{"--help"}, 0, "before or after a subcommand", nullptr},
        {{"sim", "--help"}, 0, "before or after a subcommand", nullptr},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) {
            line += a + " ";
        }
        SCOPED_TRACE(line);
        // Run without Quick, so nothing is added to the arguments and each case must end by
        // itself.
        const Outcome run = Tarnwick(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        const std::string& said = c.exitCode == 0 ? run.out : run.err;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        if (c.notSays) {
            EXPECT_EQ(said.find(c.notSays), std::string::npos) << said;
        }
    }
}
