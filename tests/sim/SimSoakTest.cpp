// The soak: 200 whole games over every wilderness and level, run as the built program, must log
// no error. Its report is printed when it fails, with the seed of each game to replay.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

TEST(SimSoak, TwoHundredGamesOverEveryScenarioAndLevelLogNoError) {
    const std::string command = std::string("'") + TARNWICK_BINARY + "' --quiet --content '" +
                                TARNWICK_CONTENT_DIR +
                                "' sim --games 200 --scenario all --difficulty all --seed 1 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        report += buffer.data();
    }
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
    EXPECT_NE(report.find("200 games"), std::string::npos) << report;
}

}  // namespace
