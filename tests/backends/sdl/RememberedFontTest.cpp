// The font noted on one start is opened on the next as long as its file is the same; a note that
// is damaged, or names a font that is gone, changed or unreadable, sends the game looking again
// and is replaced by what it finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/sdl/PictureCache.h"
#include "backends/sdl/RememberedFont.h"
#include "backends/sdl/SdlApp.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::FontChoice;
using Engine::RememberedFont;

// A data folder and, beside it, a file that plays the font. Its content is plain text, which is
// enough for noting and recalling but cannot be opened as a font; the last test relies on that.
struct Folder {
    TestSupport::TempFolder temp;
    // Made from temp, as font is, so temp has to stay declared above both.
    Engine::DataFolder data{temp.Path() / "data"};
    std::string font = (temp.Path() / "face.otf").string();

    // The unnamed stream closes at the end of the statement, so all 24 bytes are on disk before a
    // test notes the file's length and time.
    Folder() { std::ofstream(font) << "glyphs of the first kind"; }
    std::optional<FontChoice> Recall(std::string& reason) const {
        return RememberedFont::Recall(data, reason);
    }
};

TEST(RememberedFont, ANotedFontIsRecalledWhileItsFileIsTheSame) {
    Folder f;
    std::string reason;
    EXPECT_FALSE(f.Recall(reason));
    EXPECT_EQ(reason, "") << "no note is no fault";
    std::string error;
    // Face 2 rather than 0, so that an index lost on the way would show.
    ASSERT_TRUE(RememberedFont::Remember(f.data, FontChoice{f.font, 2}, error)) << error;
    const auto recalled = f.Recall(reason);
    ASSERT_TRUE(recalled) << reason;
    EXPECT_EQ(recalled->path, f.font);
    EXPECT_EQ(recalled->faceIndex, 2);
}

TEST(RememberedFont, AFontGoneOrChangedIsNotRecalled) {
    struct Case {
        const char* what;
        void (*change)(const std::string& font);
        const char* reason;
    };
    // Each change is made after the font was noted. The append takes the file from 24 to 28 bytes,
    // while the last case keeps the length and is given away by the time alone.
    const Case cases[] = {
        {"removed", [](const std::string& font) { fs::remove(font); }, "is gone"},
        {"replaced by a folder",
         [](const std::string& font) {
             // Something still exists at the path afterwards, but a folder does not pass for the
             // font file.
             fs::remove(font);
             fs::create_directory(font);
         },
         "is gone"},
        {"longer", [](const std::string& font) { std::ofstream(font, std::ios::app) << "more"; },
         "has changed"},
        {"same length, touched",
         [](const std::string& font) {
             // The time moves back, not forward: any difference counts, not just a newer file.
             fs::last_write_time(font, fs::last_write_time(font) - std::chrono::hours(1));
         },
         "has changed"},
    };
    for (const Case& c : cases) {
        Folder f;
        std::string error, reason;
        ASSERT_TRUE(RememberedFont::Remember(f.data, FontChoice{f.font, 0}, error)) << error;
        c.change(f.font);
        EXPECT_FALSE(f.Recall(reason)) << c.what;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_NE(reason.find(f.font), std::string::npos) << c.what << ": " << reason;
    }
}

TEST(RememberedFont, ADamagedNoteIsNamedAndNotRecalled) {
    // An empty note, broken JSON, the wrong top-level type, missing fields, then one bad field at
    // a time: a path that is a number, a negative index, an index beyond a 32-bit int, a length in
    // quotes and a time with a fraction.
    const char* notes[] = {
        "",
        "{",
        "[]",
        R"({"path": "x"})",
        R"({"path": 3, "faceIndex": 0, "length": 1, "modified": 1})",
        R"({"path": "x", "faceIndex": -1, "length": 1, "modified": 1})",
        R"({"path": "x", "faceIndex": 99999999999, "length": 1, "modified": 1})",
        R"({"path": "x", "faceIndex": 0, "length": "1", "modified": 1})",
        R"({"path": "x", "faceIndex": 0, "length": 1, "modified": 1.5})",
    };
    for (const char* note : notes) {
        Folder f;
        // Written past Remember, which would not produce such notes. Even the empty one counts as
        // damaged, unlike a note that does not exist, which gives no reason.
        f.data.Write(RememberedFont::FILE_NAME, note);
        std::string reason;
        EXPECT_FALSE(f.Recall(reason)) << note;
        EXPECT_NE(reason.find("font.json is damaged"), std::string::npos) << note << ": " << reason;
    }
}

TEST(RememberedFont, AnUnreadableFontIsNotNoted) {
    Folder f;
    std::string error;
    // Nothing was created at this path, so there is no length or time to note; the call fails and
    // leaves no note behind.
    EXPECT_FALSE(RememberedFont::Remember(f.data, FontChoice{f.font + ".missing", 0}, error));
    EXPECT_NE(error.find("face.otf.missing"), std::string::npos) << error;
    EXPECT_FALSE(f.data.Exists(RememberedFont::FILE_NAME));
}

// The window back end's start: the first one finds the font and notes it; a note naming a file
// that is no font (though unchanged since it was noted) is replaced by the font found again. The
// same whether the font is opened at once, on a thread while the start goes on, or, with the
// first frame's pictures kept, only once it is needed.
TEST(RememberedFont, TheGameNotesTheFontItFoundAndReplacesANoteThatFails) {
    struct Way {
        const char* what;
        void (*open)(Engine::SdlApp& app);
        bool picturesKept;
    };
    // Shared by the last two ways: what sets them apart is whether a picture file is there when
    // the app starts, not the calls made.
    const auto startAndFinish = [](Engine::SdlApp& app) {
        app.StartOpeningFont();
        app.FinishOpeningFont();
    };
    const Way ways[] = {
        {"at once", [](Engine::SdlApp& app) { app.OpenFont(); }, false},
        {"on a thread", startAndFinish, false},
        {"when needed", startAndFinish, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Folder f;
        if (way.picturesKept) {
            const auto cache = f.temp.Path() / "data" / Engine::PictureCache::FOLDER_NAME;
            fs::create_directories(cache);
            // The first eight bytes are the picture file's opening mark. The 14 after it are fewer
            // than an entry's 24-byte head, so the file is present but holds no whole picture.
            std::ofstream(cache / Engine::PictureCache::FILE_NAME) << "TWPICT1\nsomething kept";
        }
        Engine::Context context;
        context.Logger().SetEchoToStandardError(false);
        std::vector<std::string> infos;
        context.Logger().AddListener([&](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Info) {
                infos.push_back(line.message);
            }
        });
        // Provided before the first app is built, so that all three starts and the direct calls
        // below work on the same note.
        auto& data = context.Provide(std::make_unique<Engine::DataFolder>(f.temp.Path() / "data"));
        {
            // Each block is one start of the game: the app is gone again before its note is read
            // or the next start begins.
            Engine::SdlApp app(context, Engine::SdlAppOptions{});
            way.open(app);
        }
        std::string reason;
        const auto found = RememberedFont::Recall(data, reason);
        ASSERT_TRUE(found) << reason;
        // Starting without a note is the normal first run and is not worth an info line.
        EXPECT_TRUE(infos.empty());
        {
            Engine::SdlApp app(context, Engine::SdlAppOptions{});
            way.open(app);
        }
        EXPECT_TRUE(infos.empty()) << "the noted font opened";

        std::string error;
        // Overwrites the good note with one whose length and time match the file, so it is
        // recalled without complaint and fails only when the text is opened as a font.
        ASSERT_TRUE(RememberedFont::Remember(data, FontChoice{f.font, 0}, error)) << error;
        {
            Engine::SdlApp app(context, Engine::SdlAppOptions{});
            way.open(app);
        }
        // One line from three starts: only the note that failed is logged, with the file it named.
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_NE(infos[0].find("face.otf"), std::string::npos) << infos[0];
        const auto again = RememberedFont::Recall(data, reason);
        ASSERT_TRUE(again) << reason;
        // The search ends at the same font as on the first start, and the bad note has been
        // replaced by it.
        EXPECT_EQ(again->path, found->path);
    }
}

}  // namespace
