// tarnwick check on counters whose design values the count can never reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "core/RegisterCore.h"
#include "engine/Context.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

// Gives each test its own context, with the core types registered, and its own folder to write a
// scene into.
class CounterBounds : public ::testing::Test {
protected:
    CounterBounds() {
        // The tests read the report from a stream, so log lines on standard error would only
        // clutter their output.
        context_.Logger().SetEchoToStandardError(false);
        TarnwickGame::RegisterCore(context_.Types());
    }

    // The lines the check writes about counters, and the number of problems that fail it.
    std::vector<std::string> Run(const std::string& scene, int* problems) {
        // The file name and the line breaks of the scene text both matter, since the expected
        // warnings quote "scenes/s.jsonc" with a line number.
        TestSupport::WriteFile(folder_.Path() / "scenes/s.jsonc", scene);
        std::ostringstream out;
        *problems = Tarnwick::RunContentCheck(context_, folder_.Path().string(), out,
                                              Tarnwick::DefaultChecks());
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            // Keeps the lines that name a field of the counter. The summary line falls away here,
            // which is why the problem count is handed back separately.
            if (line.find("MultipleRemaining.") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    Engine::Context context_;
    TestSupport::TempFolder folder_;
};

TEST_F(CounterBounds, WarnsOfEachValueTheCountCanNeverReachWithItsFileLineAndKey) {
    // Starts at a value the check cannot return, so the final 0 proves that the count was written.
    int problems = -1;
    const auto lines = Run(R"({ "objects": [
  { "name": "Energy", "components": [
    { "type": "MultipleRemaining", "remainingMax": 2000, "lowValue": 300,
      "highValue": 2001 } ] },
  { "name": "Tally", "components": [ { "type": "MultipleRemaining", "lowValue": -1 } ] },
  { "name": "Full", "components": [
    { "type": "MultipleRemaining", "remainingMax": 3, "lowValue": 3,
      "remainingCount": 4 } ] },
  { "name": "Fine", "components": [
    { "type": "MultipleRemaining", "remainingMax": 100, "lowValue": 25, "highValue": 100 } ] }
] })",
                           &problems);
    EXPECT_THAT(
        lines,
        ElementsAre("scenes/s.jsonc:4: warning: Energy: MultipleRemaining.highValue: 2001 can "
                    "never be reached: the count is at most remainingMax 2000, so the counter is "
                    "never high",
                    "scenes/s.jsonc:5: warning: Tally: MultipleRemaining.lowValue: -1 can never "
                    "be reached: the count never falls below 0, so the counter is never low",
                    "scenes/s.jsonc:7: warning: Full: MultipleRemaining.lowValue: 3 is at or "
                    "above remainingMax 3: the count can never rise above it, so the counter is "
                    "always low",
                    "scenes/s.jsonc:8: warning: Full: MultipleRemaining.remainingCount: 4 can "
                    "never be held: the count is at most remainingMax 3"));
    // Warnings, as the default values are: the content still loads and plays.
    EXPECT_EQ(problems, 0);
}

}  // namespace
