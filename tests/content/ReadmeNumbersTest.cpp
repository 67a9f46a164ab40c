// The reasoning in content/README.md names the numbers of the content; a number changed on one
// side only would leave the designer reasoning about a game that is not the one played.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "ContentGame.h"

namespace ContentTest {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReadmeNumbers : public ContentGame {};

TEST_F(ReadmeNumbers, TheDaylightRowIsTheStartOfANewGame) {
    const std::string readme = ReadText(std::string(TARNWICK_CONTENT_DIR) + "/README.md");
    std::smatch row;
    ASSERT_TRUE(std::regex_search(
        readme, row, std::regex(R"(\| Daylight \| (\d+) of (\d+) \|[^|\n]*?(\d+) hours of light)")))
        << "no Daylight row with its count, maximum and hours of light";
    const int count = std::stoi(row[1]);
    const int hours = std::stoi(row[3]);

    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Stats/Daylight"), count);
    EXPECT_EQ(Counter("Gear/Stats/Daylight")->GetRemainingMax(), std::stoi(row[2]));
    // A day is light while more than 720 of its 1440 minutes are left.
    EXPECT_EQ(hours, (count - 720) / 60);
    EXPECT_EQ(Label("Screens/Hud/Time"), std::to_string(hours) + " 剩余日照小时数");
}

}  // namespace
}  // namespace ContentTest
