// The first frame's pictures kept for the next start: what is kept comes back pixel for pixel,
// a damaged or cut file gives back only what is whole, only what a start used is kept, and the
// player's own files are never touched.
#include "backends/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PictureCache;

// Distinct pixels for each picture, so that a mixed-up entry shows.
std::string Pixels(int width, int height, unsigned char seed) {
    std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<char>(seed + i * 7);
    }
    return pixels;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Folder {
    TestSupport::TempFolder temp;
    const fs::path& root = temp.Path();
    const std::string first = Pixels(3, 2, 1);
    const std::string second = Pixels(5, 4, 90);

    fs::path File() const { return root / PictureCache::FOLDER_NAME / PictureCache::FILE_NAME; }
    // A start that drew "first" and "second" and kept them.
    void KeepBoth() const {
        PictureCache cache(root);
        cache.Put("first", 3, 2, SDL_PIXELFORMAT_ARGB8888, first.data(), 12);
        cache.Put("second", 5, 4, SDL_PIXELFORMAT_ABGR8888, second.data(), 20);
        std::string error;
        ASSERT_TRUE(cache.Finish(error)) << error;
    }
    // What a start finds of the two.
    std::pair<bool, bool> FoundOfBoth() const {
        PictureCache cache(root);
        const auto* a = cache.Find("first");
        const auto* b = cache.Find("second");
        // Whatever is found is whole.
        if (a) {
            EXPECT_EQ(a->pixels, first);
        }
        if (b) {
            EXPECT_EQ(b->pixels, second);
        }
        return {a != nullptr, b != nullptr};
    }
};

TEST(PictureCache, APictureKeptComesBackAsItWasPut) {
    Folder f;
    // Rows with padding after them, as a surface may have: kept without it.
    std::string padded;
    for (int y = 0; y < 2; ++y) {
        padded += f.first.substr(y * 12, 12) + "pad!";
    }
    {
        PictureCache cache(f.root);
        EXPECT_EQ(cache.Find("first"), nullptr);  // nothing kept yet
        cache.Put("first", 3, 2, SDL_PIXELFORMAT_ARGB8888, padded.data(), 16);
        cache.Put("second", 5, 4, SDL_PIXELFORMAT_ABGR8888, f.second.data(), 20);
        std::string error;
        ASSERT_TRUE(cache.Finish(error)) << error;
    }
    PictureCache cache(f.root);
    const auto* found = cache.Find("first");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 3);
    EXPECT_EQ(found->height, 2);
    EXPECT_EQ(found->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(found->pixels, f.first);
    ASSERT_NE(cache.Find("second"), nullptr);
    EXPECT_EQ(cache.Find("second")->format, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_EQ(cache.Find("firs"), nullptr);
    EXPECT_EQ(cache.Find("first "), nullptr);
    EXPECT_EQ(cache.Found(), 3);
}

TEST(PictureCache, ADamagedFileGivesBackOnlyWhatIsWhole) {
    // The file: 8 bytes saying what it is, then each entry's head (key length, width, height,
    // format: 4 bytes each; checksum: 8), key and pixels.
    const std::size_t magic = 8, head = 24;
    struct Case {
        const char* what;
        std::function<void(std::string&, std::size_t firstEntryPixels)> damage;
        bool firstKept, secondKept;
    };
    const Case cases[] = {
        {"a pixel of one picture changed", [](std::string& b, std::size_t p) { b[p + 5] ^= 0x10; },
         false, true},
        {"a letter of its key changed",
         [&](std::string& b, std::size_t) { b[magic + head] ^= 0x01; }, false, true},
        {"its checksum changed", [&](std::string& b, std::size_t) { b[magic + 16] ^= 0x01; }, false,
         true},
        {"its width made huge",
         [&](std::string& b, std::size_t) { b[magic + 7] = static_cast<char>(0x7f); }, false,
         false},
        {"cut in the second picture", [](std::string& b, std::size_t) { b.resize(b.size() - 3); },
         true, false},
        {"cut in the first entry's head", [&](std::string& b, std::size_t) { b.resize(magic + 5); },
         false, false},
        {"another layout", [](std::string& b, std::size_t) { b[3] = 'X'; }, false, false},
        {"empty", [](std::string& b, std::size_t) { b.clear(); }, false, false},
        {"no file of ours at all", [](std::string& b, std::size_t) { b = "{\"volume\": 3}\n"; },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        f.KeepBoth();
        std::string bytes = ReadAll(f.File());
        // Kept in the order of their keys: "first" comes first.
        ASSERT_EQ(bytes.compare(magic + head, 5, "first"), 0);
        c.damage(bytes, magic + head + 5);
        WriteAll(f.File(), bytes);
        EXPECT_EQ(f.FoundOfBoth(), std::make_pair(c.firstKept, c.secondKept));

        // What was passed over is drawn again and kept anew: the start after finds both.
        {
            PictureCache cache(f.root);
            if (!cache.Find("first")) {
                cache.Put("first", 3, 2, SDL_PIXELFORMAT_ARGB8888, f.first.data(), 12);
            }
            if (!cache.Find("second")) {
                cache.Put("second", 5, 4, SDL_PIXELFORMAT_ABGR8888, f.second.data(), 20);
            }
            std::string error;
            ASSERT_TRUE(cache.Finish(error)) << error;
        }
        EXPECT_EQ(f.FoundOfBoth(), std::make_pair(true, true));
    }
}

TEST(PictureCache, KeepsOnlyWhatTheLastStartUsedAndRewritesOnlyForSomethingNew) {
    Folder f;
    f.KeepBoth();
    {
        // A start that shows the first picture and a new one, not the second.
        PictureCache cache(f.root);
        ASSERT_NE(cache.Find("first"), nullptr);
        const std::string third = Pixels(1, 1, 200);
        cache.Put("third", 1, 1, SDL_PIXELFORMAT_ARGB8888, third.data(), 4);
        std::string error;
        ASSERT_TRUE(cache.Finish(error)) << error;
    }
    {
        PictureCache cache(f.root);
        EXPECT_NE(cache.Find("first"), nullptr);
        EXPECT_NE(cache.Find("third"), nullptr);
        EXPECT_EQ(cache.Find("second"), nullptr);
    }
    // A start that found all it showed leaves the file as it was.
    const std::string before = ReadAll(f.File());
    fs::last_write_time(f.File(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto written = fs::last_write_time(f.File());
    {
        PictureCache cache(f.root);
        ASSERT_NE(cache.Find("first"), nullptr);
        std::string error;
        EXPECT_TRUE(cache.Finish(error)) << error;
        // Finished, it neither finds nor keeps anything more.
        EXPECT_FALSE(cache.IsRecording());
        EXPECT_EQ(cache.Find("first"), nullptr);
        cache.Put("fourth", 1, 1, SDL_PIXELFORMAT_ARGB8888, "abcd", 4);
        EXPECT_TRUE(cache.Finish(error));
    }
    EXPECT_EQ(fs::last_write_time(f.File()), written);
    EXPECT_EQ(ReadAll(f.File()), before);
}

TEST(PictureCache, ThePlayersFilesAreNeverTouched) {
    Folder f;
    WriteAll(f.root / "prefs.json", "{\"volume\": 3}\n");
    WriteAll(f.root / "p1_gamestate.dat", "a saved game");
    f.KeepBoth();
    EXPECT_EQ(ReadAll(f.root / "prefs.json"), "{\"volume\": 3}\n");
    EXPECT_EQ(ReadAll(f.root / "p1_gamestate.dat"), "a saved game");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(f.root)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{PictureCache::FOLDER_NAME, "p1_gamestate.dat",
                                               "prefs.json"}));

    // A file of the player's where the cache's folder would be: kept as it is, and said.
    Folder g;
    WriteAll(g.root / PictureCache::FOLDER_NAME, "the player's own file");
    PictureCache cache(g.root);
    EXPECT_EQ(cache.Find("first"), nullptr);
    cache.Put("first", 3, 2, SDL_PIXELFORMAT_ARGB8888, g.first.data(), 12);
    std::string error;
    EXPECT_FALSE(cache.Finish(error));
    EXPECT_NE(error.find(PictureCache::FOLDER_NAME), std::string::npos) << error;
    EXPECT_EQ(ReadAll(g.root / PictureCache::FOLDER_NAME), "the player's own file");
}

}  // namespace
