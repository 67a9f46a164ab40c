// Closing the game's window during play, as the built program: the running game is saved and
// the program ends at once, with the save on disk when the process is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The save files of a running game, in whichever slot the game started in.
std::vector<fs::path> SaveFiles(const fs::path& data) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("_gamestate.dat") || name.ends_with("_multipleremaining.dat") ||
            name.ends_with("_nextlocation.dat")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Waits for the child to end; its exit code, or -1 when it had not ended in time.
int WaitFor(pid_t child, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        }
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

TEST(WindowClose, ClosingTheWindowDuringPlaySavesAndEnds) {
    TestSupport::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    fs::create_directories(data);
    std::vector<std::string> args = {TARNWICK_BINARY,      "--new-game",  "1001",
                                     "--data-dir",         data.string(), "--content",
                                     TARNWICK_CONTENT_DIR, "--seed",      "7"};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // A window without a display; the sound device may be missing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen((temp.Path() / "err.txt").c_str(), "w", stderr);  // for the failure
        execv(argv[0], argv.data());
        _exit(127);
    }
    ASSERT_GT(child, 0);
    // The game is set up (its log says so) and plays; nothing has saved it yet.
    bool playing = false;
    for (auto waited = 0ms; waited < 20000ms && !playing; waited += 20ms) {
        std::ifstream log(data / "tarnwick.log");
        playing = std::string(std::istreambuf_iterator<char>(log), {})
                      .find("after completed scenario setup") != std::string::npos;
        std::this_thread::sleep_for(20ms);
    }
    if (!playing) {
        kill(child, SIGKILL);
        WaitFor(child, 2000ms);
        std::ifstream err(temp.Path() / "err.txt");
        FAIL() << "the new game never started: "
               << std::string(std::istreambuf_iterator<char>(err), {});
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(SaveFiles(data).empty()) << "a new game is first saved when it is left";
    // SDL turns the termination request into the window's close event.
    kill(child, SIGTERM);
    const int code = WaitFor(child, 3000ms);
    if (code == -1) {
        kill(child, SIGKILL);
        WaitFor(child, 2000ms);
    }
    EXPECT_EQ(code, 0) << "ended of its own accord (not killed, not hanging)";
    EXPECT_EQ(SaveFiles(data).size(), 3u) << "all three written before the process ended";
}

}  // namespace
