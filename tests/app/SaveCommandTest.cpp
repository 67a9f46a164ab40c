/*
 * Runs the save subcommands dump, write, verify and chart inside the test process and checks their
 * exit codes, their output and the files they leave. Save parses the arguments with CLI11 while
 * both output streams are captured. The tests put fixtures, encoded sample records or JSON texts
 * into a temporary folder, pass the paths to Save and compare bytes, parsed JSON or messages. Two
 * further fixtures build on the basic one: one fills the folder with a twice-saved slot for
 * verify, the other writes a timeline for dump and chart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Commands.h"
#include "engine/DataFolder.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveFixture.h"
#include "gamestate/SaveRecordSamples.h"
#include "gamestate/SaveSet.h"
#include "support/TempFolder.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are on file before a command reads them.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `tarnwick save ...` in this process, as Main does.
Outcome Save(std::vector<std::string> args) {
    CLI::App app;
    AppOptions options;
    Outcome outcome;
    // The struct starts at -1. The command sets this field when it fails, so it has to begin at 0
    // for a run without a fault to count as a success.
    outcome.exitCode = 0;
    AddSaveCommand(app, options, outcome.exitCode);
    // The name goes in front before the list is turned round: dump and a path become path, dump,
    // save.
    args.insert(args.begin(), "save");
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The command runs within this call, between the start of the capture and its end. If parse
    // throws, the lines below are skipped and both captures stay open, so a test that expects an
    // exception must end them itself.
    app.parse(args);
    // Text still held in the streams would be missing from what is collected next.
    std::cout.flush();
    std::cerr.flush();
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    return outcome;
}

class SaveCommandTest : public ::testing::Test {
protected:
    // Must stay above dir, which is initialised from it; members are set up in the order they are
    // declared.
    TestSupport::TempFolder temp;
    const fs::path dir = temp.Path();

    // The bytes `save write KIND` makes of what `save dump` printed for the file.
    std::string DumpThenWrite(const fs::path& file, const char* kind) {
        // Every call uses the same in.json and out.dat. If the write failed, the bytes returned
        // could be those of an earlier call, which is why both exit codes are checked on the way.
        const Outcome dumped = Save({"dump", file.string()});
        EXPECT_EQ(dumped.exitCode, 0) << file << ": " << dumped.err;
        WriteFile(dir / "in.json", dumped.out);
        const Outcome written =
            Save({"write", kind, (dir / "in.json").string(), (dir / "out.dat").string()});
        EXPECT_EQ(written.exitCode, 0) << file << ": " << written.err;
        return ReadFile(dir / "out.dat");
    }
};

TEST_F(SaveCommandTest, DumpThenWriteGivesBackEveryFixtureByteForByte) {
    // The kind stands beside each file because write must be told it. Several kinds appear more
    // than once, to cover forms such as the empty list and the absent text.
    const std::pair<const char*, const char*> cases[] = {
        {"p1_gamestate.dat", "gamestate"},
        {"p2_gamestate_over.dat", "gamestate"},
        {"p1_multipleremaining.dat", "multipleremaining"},
        {"p1_multipleremaining_5.dat", "multipleremaining"},
        {"p1_multipleremaining_empty.dat", "multipleremaining"},
        {"p1_nextlocation.dat", "nextlocation"},
        {"p1_nextlocation_null.dat", "nextlocation"},
        {"p3_profile.dat", "profile"},
        {"p1_score.dat", "score"},
        {"p1_achievements.dat", "achievements"},
    };
    for (const auto& [file, kind] : cases) {
        EXPECT_EQ(DumpThenWrite(SaveFixture::Path(file), kind), SaveFixture::Read(file)) << file;
    }
}

TEST_F(SaveCommandTest, DumpThenWriteGivesBackEveryRecordTheGameWrites) {
    using namespace SaveRecordSamples;
    namespace Game = TarnwickGame;
    // These bytes come from the game's own Encode and EncodeList, so the commands are held to what
    // the current code writes and not just to the stored fixtures.
    const std::pair<const char*, std::string> cases[] = {
        {"gamestate", GameState().Encode()},
        {"multipleremaining", Game::RemainingSavePacket::EncodeList(Counters())},
        {"nextlocation", NextLocation().Encode()},
        {"profile", Profile().Encode()},
        {"score", Game::Highscore::EncodeList(Scores())},
        {"achievements", Game::AchievementSavePacket::EncodeList(Achievements())},
    };
    for (const auto& [kind, bytes] : cases) {
        // The name saved.dat says nothing about the kind, so dump has to tell it from the bytes
        // alone.
        WriteFile(dir / "saved.dat", bytes);
        EXPECT_EQ(DumpThenWrite(dir / "saved.dat", kind), bytes) << kind;
    }
}

// Each value is shown under its own member's name, in the order the file holds the members.
TEST_F(SaveCommandTest, DumpNamesEveryMemberByItsField) {
    WriteFile(dir / "p2_profile.dat", SaveRecordSamples::Profile().Encode());
    const Outcome dumped = Save({"dump", (dir / "p2_profile.dat").string()});
    // ordered_json compares members in sequence, so a swapped pair fails the test. Plain
    // nlohmann::json sorts its keys and would hide that.
    EXPECT_EQ(nlohmann::ordered_json::parse(dumped.out), nlohmann::ordered_json::parse(R"({
        "kind": "profile",
        "record": {"playerName": "Ann", "playerId": 2, "portraitImageId": 5,
                   "playTimeSeconds": 3600, "deathsCounter": 4, "survivalRating": 77,
                   "useOnlineGamingService": true, "tryAutoConnectToGamingService": 6,
                   "googlePlayUserStringId": "g-2", "iosGameCenterUserStringId": "i-2",
                   "steamUserStringId": "s-2", "continueInfo": "day 4"}})"));
}

TEST_F(SaveCommandTest, DumpShowsValuesAndAbsentTexts) {
    const Outcome dumped = Save({"dump", SaveFixture::Path("p1_nextlocation_null.dat")});
    // The second name is absent in the file and must come out as null, so that write can tell it
    // from a text. Order does not matter here, so plain json is enough.
    EXPECT_EQ(nlohmann::json::parse(dumped.out),
              nlohmann::json::parse(
                  R"({"kind": "nextlocation", "record": {"arriveToLocationNameA": "Creek",
                                        "arriveToLocationNameB": null}})"));
}

TEST_F(SaveCommandTest, DamagedFileGivesOneLineWithFileAndOffset) {
    const std::string bytes = SaveFixture::Read("p1_gamestate.dat");
    const fs::path damaged = dir / "p1_gamestate.dat";
    // The cut keeps bytes 0 to 99. The message names byte 91, and the 8 bytes from 92 to 99 are
    // all that is left for a name of 15.
    WriteFile(damaged, bytes.substr(0, 100));
    const Outcome dumped = Save({"dump", damaged.string()});
    EXPECT_EQ(dumped.exitCode, 1);
    // Nothing may reach standard output before the fault is found, or a redirected dump would hold
    // half a record.
    EXPECT_EQ(dumped.out, "");
    EXPECT_EQ(
        dumped.err,
        damaged.string() + ": byte 91: a class name is 15 bytes long but only 8 bytes are left\n");
}

TEST_F(SaveCommandTest, AFileLongerThanAnySaveIsRefusedUnread) {
    // The name is that of a real save file, so the refusal is due to the length: 64 << 20 is
    // 67108864 bytes, 64 times the limit of 1048576.
    const fs::path big = dir / "p1_gamestate.dat";
    WriteFile(big, "");
    fs::resize_file(big, 64 << 20);  // sparse: long, and next to nothing on disk
    const Outcome dumped = Save({"dump", big.string()});
    EXPECT_EQ(dumped.exitCode, 1);
    EXPECT_EQ(dumped.err, big.string() +
                              ": p1_gamestate.dat is 67108864 bytes long, more than the "
                              "1048576 any such file holds\n");
}

TEST_F(SaveCommandTest, MissingFileIsNamed) {
    const Outcome dumped = Save({"dump", (dir / "none.dat").string()});
    EXPECT_EQ(dumped.exitCode, 1);
    EXPECT_EQ(dumped.err, (dir / "none.dat").string() + ": cannot be read\n");
}

TEST_F(SaveCommandTest, BadJsonIsRefusedAndTheOldFileStays) {
    // The two members of a valid record without their braces, so that a case can wrap them
    // unchanged or add one more.
    const std::string record = R"("arriveToLocationNameA": "Creek", "arriveToLocationNameB": null)";
    // Each text has one fault, and the expected reason names it. A missing member and an extra one
    // are both refused, so a record must match exactly. The kind may be left out, since cases
    // without it get as far as the checks on the record. A lone "{" fails at byte 2, just past its
    // end.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "byte 2: not valid JSON"},
        {"[]", "the top level is not an object"},
        {R"({"kind": "gamestate", "record": {)" + record + "}}",
         R"(it is marked as kind "gamestate", not nextlocation)"},
        {R"({"record": {"arriveToLocationNameA": "Creek"}})",
         R"(record lacks the member "arriveToLocationNameB")"},
        {R"({"record": {)" + record + R"(, "extra": 1}})",
         R"(record has the member "extra", which NextLocationSavePacket does not have)"},
        {R"({"record": {"arriveToLocationNameA": 5, "arriveToLocationNameB": null}})",
         "record.arriveToLocationNameA must be a text or null, not 5"},
        {R"({"items": []})", R"(unexpected member "items" at the top level)"},
    };
    const fs::path out = dir / "p1_nextlocation.dat";
    // Stands for an older save. The loop does not write it again, so a single case that touched it
    // would also fail the ones after it.
    WriteFile(out, "previous");
    for (const auto& [json, reason] : cases) {
        WriteFile(dir / "in.json", json);
        const Outcome written =
            Save({"write", "nextlocation", (dir / "in.json").string(), out.string()});
        EXPECT_EQ(written.exitCode, 1) << json;
        // The message names the JSON file that was read, not the save file that was to be written.
        EXPECT_EQ(written.err, (dir / "in.json").string() + ": " + reason + "\n");
        EXPECT_EQ(ReadFile(out), "previous");
    }
}

TEST_F(SaveCommandTest, NumbersMustFitTheirMembers) {
    // The first two are one step outside the 32-bit range, which runs from -2147483648 to
    // 2147483647. A fraction is not rounded, and a number given as text is not converted.
    const std::pair<std::string, std::string> cases[] = {
        {"2147483648", "must be a whole number that fits in 32 bits, not 2147483648"},
        {"-2147483649", "must be a whole number that fits in 32 bits, not -2147483649"},
        {"1.5", "must be a whole number that fits in 32 bits, not 1.5"},
        {"\"7\"", "must be a whole number that fits in 32 bits, not \"7\""},
    };
    for (const auto& [number, reason] : cases) {
        // The first item is valid, so the message has to count to items[1], and the good item must
        // not lead to a partly written file.
        WriteFile(dir / "in.json", R"({"items": [{"uniqueId": "Wood", "remainingCount": 1},
                                                 {"uniqueId": "Rope", "remainingCount": )" +
                                       number + "}]}");
        const Outcome written = Save(
            {"write", "multipleremaining", (dir / "in.json").string(), (dir / "out.dat").string()});
        EXPECT_EQ(written.exitCode, 1);
        EXPECT_EQ(written.err,
                  (dir / "in.json").string() + ": items[1].remainingCount " + reason + "\n");
        EXPECT_FALSE(fs::exists(dir / "out.dat"));
    }
}

// JSON written to break the command: each gives one short line and leaves the old file as it was.
TEST_F(SaveCommandTest, HostileJsonGivesOneShortLineAndTheOldFileStays) {
    const std::string huge(10'000'000, 'x');
    const std::string deep(100'000, '[');
    // Ends just before the value, so a case adds the value and then "}]}" to close the text.
    const std::string counter = R"({"items": [{"uniqueId": "Wood", "remainingCount": )";
    // Values are shown cut to 40 bytes, reasons of the JSON library to 64.
    const auto xs = [](std::size_t n) { return std::string(n, 'x'); };
    // The quote that opens a shown text counts towards the 40 bytes, which leaves 39 for the x's,
    // hence xs(39) below.
    const std::string notWhole =
        "items[0].remainingCount must be a whole number that fits in 32 bits, not ";
    // In the long number, "number overflow parsing '" takes 25 bytes and the 1 one more, so 38
    // zeros fill the 64. The unclosed brackets give the same message as the closed ones, so depth
    // is judged before the end of the text. The key with \n is shown escaped, which keeps the
    // message on one line. In the last case the quote and 38 x's make 39 bytes; the next character
    // needs two, so the cut falls before it and not at 40.
    const std::pair<std::string, std::string> cases[] = {
        {counter + "1e400}]}", "not valid JSON: number overflow parsing '1e400'"},
        {counter + "1" + std::string(5'000'000, '0') + "}]}",
         "not valid JSON: number overflow parsing '1" + std::string(38, '0') + "..."},
        {counter + deep + std::string(100'000, ']') + "}]}", "values are nested more than 16 deep"},
        {counter + deep, "values are nested more than 16 deep"},
        {counter + "\"" + huge + "\"}]}", notWhole + "\"" + xs(39) + "..."},
        {R"({"items": [{")" + huge + R"(": 1}]})",
         "items[0] has the member \"" + xs(39) + "..., which RemainingSavePacket does not have"},
        {R"({")" + huge + R"(": 1})", "unexpected member \"" + xs(39) + "... at the top level"},
        {R"({"kind": ")" + huge + R"(", "items": []})",
         "it is marked as kind \"" + xs(39) + "..., not multipleremaining"},
        {R"({"items": [{"a\nb": 1}]})",
         R"(items[0] has the member "a\nb", which RemainingSavePacket does not have)"},
        // A cut never splits a character in two.
        {counter + "\"" + xs(38) + "\xC3\xA9\xC3\xA9\"}]}", notWhole + "\"" + xs(38) + "..."},
    };
    const fs::path out = dir / "p1_multipleremaining.dat";
    WriteFile(out, "previous");
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteFile(dir / "in.json", json);
        const Outcome written =
            Save({"write", "multipleremaining", (dir / "in.json").string(), out.string()});
        EXPECT_EQ(written.exitCode, 1);
        EXPECT_EQ(written.err, (dir / "in.json").string() + ": " + reason + "\n");
        EXPECT_EQ(ReadFile(out), "previous");
    }
}

TEST_F(SaveCommandTest, UnknownKindIsAUsageError) {
    WriteFile(dir / "in.json", "{}");
    // The kind is checked while the arguments are parsed, so the exception leaves Save before it
    // can return an outcome.
    EXPECT_THROW(
        Save({"write", "_gamestate", (dir / "in.json").string(), (dir / "out.dat").string()}),
        CLI::ValidationError);
    // Save was left with both captures open. They must be ended here, because googletest allows
    // one capture of each stream at a time and the next test to call Save would abort.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
}

// A data folder with slot 1 saved twice from the fixtures, each save backed up.
class SaveVerifyTest : public SaveCommandTest {
protected:
    void SetUp() override {
        // Each round stages three files, commits them as one save and hands the result of Commit
        // to Keep, which makes the backup. The two rounds differ in their counters, so the first
        // round's counters file does not belong to save 2; the mixed case below relies on that.
        for (const char* counters : {"p1_multipleremaining_5.dat", "p1_multipleremaining.dat"}) {
            TarnwickGame::SaveSet set(folder, 1);
            set.Stage("p1_gamestate.dat", SaveFixture::Read("p1_gamestate.dat"));
            set.Stage("p1_multipleremaining.dat", SaveFixture::Read(counters));
            set.Stage("p1_nextlocation.dat", SaveFixture::Read("p1_nextlocation.dat"));
            TarnwickGame::SaveBackups::Keep(folder, 1, set.Commit(0));
        }
        // Slot 3 gets a profile but no game, so verify has a slot to report that holds no save.
        folder.Write("p3_profile.dat", SaveFixture::Read("p3_profile.dat"));
    }
    Engine::DataFolder folder{dir};
};

TEST_F(SaveVerifyTest, EveryKindOfFaultIsNamedAndFailsTheCheck) {
    // One way to harm the folder: spoil is applied to a copy of it, and said must then appear in
    // what verify prints.
    struct Case {
        const char* what;
        std::function<void(const Engine::DataFolder&)> spoil;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {"whole", [](const Engine::DataFolder&) {}, 0, "slot 1: whole, save 2"},
        {"mixed",
         [](const Engine::DataFolder& f) {
             // The file itself is sound, but it holds the counters of save 1 under the name used
             // by save 2, so decoding it alone would not reveal the fault.
             f.Write("p1_multipleremaining.dat", SaveFixture::Read("p1_multipleremaining_5.dat"));
         },
         1, "slot 1: mixed, save 2\n  p1_multipleremaining.dat is not the file of the save"},
        {"damaged game state",
         [](const Engine::DataFolder& f) { f.Write("p1_gamestate.dat", "\x01\x02"); }, 1,
         "  p1_gamestate.dat is damaged: "},
        {"a file gone", [](const Engine::DataFolder& f) { f.Delete("p1_gamestate.dat"); }, 1,
         "slot 1: damaged, save 2\n  p1_gamestate.dat is missing"},
        {"damaged profile of another slot",
         [](const Engine::DataFolder& f) { f.Write("p3_profile.dat", "not a profile"); }, 1,
         "slot 3: no saved game\n  p3_profile.dat is damaged: "},
        {"damaged backup",
         [](const Engine::DataFolder& f) {
             // The slot's own files stay as they were; a fault in a backup is enough to fail the
             // check.
             Engine::DataFolder(f.Root() / "backups" / "p1-000001").Write("p1_gamestate.dat", "");
         },
         1, "  backup p1-000001 is damaged: "},
        {"a save cut short, which the next start finishes",
         [](const Engine::DataFolder& f) {
             // Moves one file of the save into the saving folder, the state of a commit that
             // stopped halfway. Nothing is lost, so the exit code stays 0.
             fs::create_directories(f.Root() / "saving");
             fs::rename(f.PathOf("p1_gamestate.dat"), f.Root() / "saving" / "p1_gamestate.dat");
         },
         0, "slot 1: unfinished (finished at the next start), save 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own full copy, backups included, so the faults do not add up and
        // every report can be traced to one change.
        TestSupport::TempFolder other;
        fs::copy(dir, other.Path(), fs::copy_options::recursive);
        const Engine::DataFolder copy(other.Path());
        c.spoil(copy);
        const Outcome verified = Save({"verify", other.Path().string()});
        EXPECT_EQ(verified.exitCode, c.exitCode) << verified.out;
        EXPECT_NE(verified.out.find(c.said), std::string::npos) << verified.out;
        // The closing words must agree with the exit code: faults for 1, a clean result for 0.
        EXPECT_NE(verified.out.find(c.exitCode ? "faults found" : "every save is whole"),
                  std::string::npos);
    }
}

TEST_F(SaveVerifyTest, ChangesNothingInTheFolder) {
    // An unfinished save is the state the next start would put right, so it is the one where a
    // check that also repaired would show. The file must still be in saving afterwards and not
    // back in its place.
    fs::create_directories(dir / "saving");
    fs::rename(folder.PathOf("p1_gamestate.dat"), dir / "saving" / "p1_gamestate.dat");
    Save({"verify", dir.string()});
    EXPECT_FALSE(folder.Exists("p1_gamestate.dat"));
    EXPECT_TRUE(fs::exists(dir / "saving" / "p1_gamestate.dat"));
}

TEST_F(SaveVerifyTest, ASlotFileWrittenBySaveWriteIsTakenIntoTheSlotsSave) {
    // Takes the counters of save 1 by way of dump and write. Put into the folder directly, the
    // same bytes make the slot mixed, as the table above shows; written by the command, they must
    // become part of the slot's save.
    WriteFile(dir / "counters.json",
              Save({"dump", SaveFixture::Path("p1_multipleremaining_5.dat")}).out);
    const Outcome written = Save({"write", "multipleremaining", (dir / "counters.json").string(),
                                  (dir / "p1_multipleremaining.dat").string()});
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(ReadFile(dir / "p1_multipleremaining.dat"),
              SaveFixture::Read("p1_multipleremaining_5.dat"));
    EXPECT_EQ(TarnwickGame::SaveSet::Check(folder, 1).state, TarnwickGame::SaveSet::State::Whole);
}

TEST_F(SaveCommandTest, VerifyOfAFolderThatIsNotThereFails) {
    const Outcome verified = Save({"verify", (dir / "nowhere").string()});
    EXPECT_EQ(verified.exitCode, 1);
    EXPECT_NE(verified.err.find("there is no such folder"), std::string::npos);
    // Checking a folder must not create it, or a mistyped path would leave an empty folder behind.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

}  // namespace
}  // namespace Tarnwick

namespace Tarnwick {
namespace {

// A day and a half of a game, as `save dump` prints a timeline.
const char* const TIMELINE_JSON = R"({
  "scenarioId": 1002, "difficulty": 20, "ending": 3,
  "hours": [
    {"hour": 6, "stats": [100, 100, 80, 100, 80, 66], "location": "河岸"},
    {"hour": 18, "stats": [90, 40, 50, 70, 50, 40], "night": true, "raining": true},
    {"hour": 30, "stats": [70, 0, 20, 40, 20, 20], "fire": true, "location": "河岸"}
  ],
  "marks": [{"hour": 18, "kind": "Action", "text": "收集木材"}, {"hour": 29, "kind": "PassedOut", "text": "你昏倒了"}]
})";

class SaveTimelineTest : public SaveCommandTest {
protected:
    // The timeline written from the JSON above.
    fs::path Written() {
        // Goes through the write command, so each test that calls this depends on it too. The exit
        // code is checked here, so that a failed write is reported before the caller's own checks.
        WriteFile(dir / "timeline.json", TIMELINE_JSON);
        const Outcome written = Save({"write", "timeline", (dir / "timeline.json").string(),
                                      (dir / "p1_timeline.dat").string()});
        EXPECT_EQ(written.exitCode, 0) << written.err;
        return dir / "p1_timeline.dat";
    }
};

TEST_F(SaveTimelineTest, WrittenFromJsonAndDumpedItComesBackAsItWas) {
    const Outcome dumped = Save({"dump", Written().string()});
    // Stops the test on a failure, because parsing the empty output of a failed dump would throw
    // and hide the message.
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const auto out = nlohmann::json::parse(dumped.out);
    // Members the input left out are filled in by hand. The first hour lacks all three flags, the
    // second only fire, the third night and raining, and a flag left out comes back as false.
    auto expected = nlohmann::json::parse(TIMELINE_JSON);
    // What the JSON left out is written out in the dump.
    expected["hours"][0]["night"] = expected["hours"][0]["raining"] = false;
    expected["hours"][0]["fire"] = false;
    expected["hours"][1]["fire"] = false;
    expected["hours"][1]["location"] = "";
    expected["hours"][2]["night"] = expected["hours"][2]["raining"] = false;
    EXPECT_EQ(out, expected);
}

TEST_F(SaveTimelineTest, TheChartIsDrawnAsAPicture) {
    const fs::path png = dir / "chart.png";
    const Outcome drawn = Save({"chart", Written().string(), "--png", png.string()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    // These eight bytes are the PNG signature. The test shows that a picture file was written, not
    // what the chart looks like.
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(SaveTimelineTest, ADamagedOrMissingTimelineIsNamedAndNoPictureMade) {
    const fs::path file = Written();
    // Three bytes are cut from the end, and the damage must be reported as a checksum that does
    // not match.
    fs::resize_file(file, fs::file_size(file) - 3);
    const fs::path png = dir / "chart.png";
    const std::pair<fs::path, std::string> cases[] = {
        {file, ": its checksum does not match\n"},
        {dir / "none.dat", ": cannot be read\n"},
    };
    for (const auto& [source, reason] : cases) {
        const Outcome drawn = Save({"chart", source.string(), "--png", png.string()});
        EXPECT_EQ(drawn.exitCode, 1);
        EXPECT_EQ(drawn.err, source.string() + reason);
        // A source that cannot be used must be refused before the picture file is created. Both
        // cases share the one path, so a picture left by the first would fail the second as well.
        EXPECT_FALSE(fs::exists(png));
    }
}

TEST_F(SaveTimelineTest, JsonThatIsNoTimelineIsRefused) {
    // Three stats where six are needed, and 101 as the first value past the limit. The objects
    // leave out members such as scenarioId, yet the reason expected is the fault in the hour or
    // the mark.
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "it is not a JSON object"},
        {R"({"hours": [{"hour": 6, "stats": [1, 2, 3]}]})", "hour 6 needs six stats"},
        {R"({"hours": [{"hour": 6, "stats": [1, 2, 3, 4, 5, 101]}]})", "a stat is not 0 to 100"},
        {R"({"marks": [{"hour": 6, "kind": "Dance"}]})", "a mark of no known kind"},
    };
    for (const auto& [json, reason] : cases) {
        WriteFile(dir / "bad.json", json);
        const Outcome written =
            Save({"write", "timeline", (dir / "bad.json").string(), (dir / "out.dat").string()});
        EXPECT_EQ(written.exitCode, 1) << json;
        // Only part of the message is compared here, unlike the tests of bad JSON above, which
        // compare the whole line with the file's name.
        EXPECT_NE(written.err.find(reason), std::string::npos) << written.err;
        EXPECT_FALSE(fs::exists(dir / "out.dat"));
    }
}

}  // namespace
}  // namespace Tarnwick
