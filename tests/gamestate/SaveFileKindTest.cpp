/*
 * Checks that a save file's kind is found from its decoded content and that each kind has a word
 * that maps back to it. Bytes go through Nrbf::Reader into a document, and Detect judges that
 * document by its root. This is tried on stored fixtures and on freshly encoded sample records, so
 * reading, writing and detection must agree.
 */
#include "gamestate/SaveFileKind.h"

#include <gtest/gtest.h>

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "gamestate/SaveFixture.h"
#include "gamestate/SaveRecordSamples.h"

namespace TarnwickGame {
namespace {

using Kind = SaveFileKind::Kind;

TEST(SaveFileKind, DetectsEveryFixtureFromItsContent) {
    const std::pair<const char*, Kind> cases[] = {
        {"p1_gamestate.dat", Kind::GameState},
        {"p2_gamestate_over.dat", Kind::GameState},
        {"p1_multipleremaining.dat", Kind::MultipleRemaining},
        {"p1_multipleremaining_empty.dat", Kind::MultipleRemaining},
        {"p1_nextlocation_null.dat", Kind::NextLocation},
        {"p3_profile.dat", Kind::Profile},
        {"p1_score.dat", Kind::Score},
        {"p1_achievements.dat", Kind::Achievements},
    };
    // Detect is given the document without the file name. The empty counter list must still be
    // recognised, so the kind cannot rest on an item being present.
    for (const auto& [file, kind] : cases) {
        EXPECT_EQ(SaveFileKind::Detect(Engine::Nrbf::Reader::Read(SaveFixture::Read(file))), kind)
            << file;
    }
}

// Every member of each record goes through its table into the file and back, and the file is
// recognised as the kind it was written as.
TEST(SaveFileKind, EveryRecordReadsBackAsWritten) {
    using namespace SaveRecordSamples;
    // The reader and the value are generic parameters because each record has its own decode
    // function and value type.
    const auto check = [](Kind kind, const std::string& bytes, auto read, const auto& written) {
        EXPECT_EQ(read(bytes), written) << SaveFileKind::Word(kind);
        EXPECT_EQ(SaveFileKind::Detect(Engine::Nrbf::Reader::Read(bytes)), kind);
    };
    check(Kind::GameState, GameState().Encode(), GameStatePacket::Decode, GameState());
    check(Kind::MultipleRemaining, RemainingSavePacket::EncodeList(Counters()),
          RemainingSavePacket::DecodeList, Counters());
    check(Kind::NextLocation, NextLocation().Encode(), NextLocationSavePacket::Decode,
          NextLocation());
    check(Kind::Profile, Profile().Encode(), PlayerProfilePacket::Decode, Profile());
    check(Kind::Score, Highscore::EncodeList(Scores()), Highscore::DecodeList, Scores());
    check(Kind::Achievements, AchievementSavePacket::EncodeList(Achievements()),
          AchievementSavePacket::DecodeList, Achievements());
}

TEST(SaveFileKind, WordsAreThePacketNamesWithoutUnderscore) {
    for (Kind kind : SaveFileKind::ALL) {
        EXPECT_EQ(SaveFileKind::FromWord(SaveFileKind::Word(kind)), kind);
    }
    EXPECT_EQ(SaveFileKind::Word(Kind::MultipleRemaining), "multipleremaining");
    // Words are matched exactly: a leading underscore, capitals or an empty text give no kind.
    EXPECT_FALSE(SaveFileKind::FromWord("_gamestate"));
    EXPECT_FALSE(SaveFileKind::FromWord("GameState"));
    EXPECT_FALSE(SaveFileKind::FromWord(""));
}

TEST(SaveFileKind, RefusesARootOfNoSaveRecord) {
    // A well-formed document built by hand: the header names object 1 as the root, library 2 is
    // written before the class that refers to it, and the class has no members. Read accepts it,
    // so the refusal has to come from Detect.
    Engine::Nrbf::Writer writer;
    writer.Header(1);
    writer.Library(2, "Other");
    writer.ClassWithMembersAndTypes(1, "Settings", {}, 2);
    writer.End();
    const auto document = Engine::Nrbf::Reader::Read(writer.Bytes());
    try {
        SaveFileKind::Detect(document);
        FAIL() << "an unknown class detected as a save record";
    } catch (const Engine::Nrbf::FormatError& error) {
        EXPECT_EQ(error.Reason(),
                  "the root is class Settings, which is not one of the save records");
    }
}

}  // namespace
}  // namespace TarnwickGame
