/*
 * Tests the content check at two levels. The first tests call the check directly with a small set
 * of test types and read its problem count and report. The others run the whole program with a
 * command line, as a player would, and read the exit code and the standard output. Both use small
 * content folders from the test data, each built around one kind of outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../engine/SceneTestTypes.h"
#include "app/Commands.h"
#include "app/ContentCheck.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// An unknown name is not caught here. Two tests rely on that and pass a folder that holds no
// content.
std::string CheckDir(const std::string& name) {
    return std::string(TARNWICK_TEST_DATA) + "/scenes/check/" + name;
}

struct CheckRun {
    int problems = 0;
    std::string output;
};

// Makes a new loader fixture for each run, so types and scenes loaded by one test cannot answer
// events in another.
CheckRun RunWithTestTypes(const std::string& dir) {
    SceneTests::LoaderFixture f;
    std::ostringstream out;
    CheckRun run;
    run.problems = Tarnwick::RunContentCheck(f.context, dir, out, Tarnwick::DefaultChecks());
    run.output = out.str();
    return run;
}

TEST(ContentCheck, NamesEachUnansweredEventWithItsRaiserAndScene) {
    CheckRun run = RunWithTestTypes(CheckDir("bells"));
    EXPECT_THAT(
        run.output,
        HasSubstr("scenes/alarm.jsonc: Tower/Bell: event \"HornBlown\" is raised "
                  "listener-required by Horn but nothing in scene \"alarm\" listens to it"));
    // This event name comes from a component's field and not from its type, so the report names
    // the field as the raiser.
    EXPECT_THAT(run.output, HasSubstr("scenes/alarm.jsonc: Tower/Lonely: event \"NobodyHears\" is "
                                      "raised listener-required by Bell.eventName"));
    // Answered by the included part (fixed and design-time names): no problem.
    EXPECT_THAT(run.output, Not(HasSubstr("\"ProbeRang\"")));
    EXPECT_THAT(run.output, Not(HasSubstr("\"BellNamed\"")));
    // Listener-optional raises and switched-off names are no problem.
    EXPECT_THAT(run.output, Not(HasSubstr("ProbeMaybe")));
    EXPECT_THAT(run.output, Not(HasSubstr("NeverRaised")));
    // boot's Keeper survives scene loads, so it answers "FromBoot" in alarm too.
    EXPECT_THAT(run.output, Not(HasSubstr("\"FromBoot\"")));
    // The included part is not checked as a scene of its own.
    EXPECT_THAT(run.output, Not(HasSubstr("scenes/more.jsonc")));
}

// The total of 3 is the two unanswered events plus the reference to an object that does not exist.
// The included part is not counted, which leaves 2 scenes.
TEST(ContentCheck, ListsLoadErrorsWithTheEventProblemsAndCountsThem) {
    CheckRun run = RunWithTestTypes(CheckDir("bells"));
    EXPECT_THAT(run.output, HasSubstr("scenes/boot.jsonc:6: Start: Probe.other: unresolved "
                                      "reference: no object at \"Gone\""));
    EXPECT_EQ(run.problems, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("3 problems in 2 scenes"));
}

TEST(ContentCheck, AFolderWithoutScenesIsAProblem) {
    CheckRun run = RunWithTestTypes(CheckDir("nothing-here"));
    // An empty check must not pass as a good one, so finding no scenes counts as a problem by
    // itself.
    EXPECT_EQ(run.problems, 1);
    EXPECT_THAT(run.output, HasSubstr("no scene files"));
}

// The command itself, with every game type registered.
struct CommandRun {
    int exitCode = 0;
    std::string output;
};

// Calls the program's main function inside the test process. The data folder is temporary and is
// removed when the function returns, so a test can use only the exit code and the captured text.
CommandRun RunCommand(const std::string& contentDir) {
    const TestSupport::TempFolder folder;  // tests run in parallel processes
    const auto dataDir = folder.Path();
    std::vector<std::string> args{"tarnwick", "--quiet",   "--data-dir", dataDir.string(),
                                  "check",    "--content", contentDir};
    // These pointers lead into the strings of args, which must not change or go away until Main
    // has returned.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    ::testing::internal::CaptureStdout();
    CommandRun run;
    run.exitCode = Tarnwick::Main(static_cast<int>(argv.size()), argv.data());
    // Capturing has to end before the caller's assertions, or their messages would land in the
    // captured text.
    run.output = ::testing::internal::GetCapturedStdout();
    return run;
}

TEST(CheckCommand, ExitsOneAndNamesTheUnansweredGameEvent) {
    CommandRun run = RunCommand(CheckDir("game"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output,
                HasSubstr("scenes/lonely.jsonc: Screens/Bar: event "
                          "\"GenericProgressBarCompleted\" is raised listener-required "
                          "by GenericActionProgressbar but nothing in scene \"lonely\""));
}

TEST(CheckCommand, NamesCountersOfASavedSetThatShareAUniqueId) {
    CommandRun run = RunCommand(CheckDir("saved"));
    EXPECT_EQ(run.exitCode, 1);
    // Two different object names can share one id: "Dry Wood" and "Dry_Wood" both give "Dry_Wood",
    // and the saved set could not tell them apart.
    EXPECT_THAT(run.output, HasSubstr("scenes/gear.jsonc: Gear/Dry_Wood: duplicate unique id "
                                      "\"Dry_Wood\" in the saved set of Saved: Gear/Dry Wood and "
                                      "Gear/Dry_Wood"));
    // Listing one counter twice is reported in its own words, and together with the shared id it
    // makes the 2 problems below.
    EXPECT_THAT(run.output, HasSubstr("the counter Gear/Rope is listed twice in the saved set"));
    EXPECT_THAT(run.output, HasSubstr("2 problems in 1 scene"));
}

TEST(CheckCommand, ExitsZeroOnCleanContent) {
    CommandRun run = RunCommand(CheckDir("clean"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("content is clean: 1 scene checked"));
}

TEST(CheckCommand, AMissingContentFolderIsAUsageError) {
    CommandRun run = RunCommand(CheckDir("nothing-here"));
    // The direct check reports this folder as one problem, but the command ends with 2, which
    // keeps a wrong path apart from the 1 given for faulty content.
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
