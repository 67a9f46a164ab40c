// Labels and drawings taken from the picture cache look exactly as drawn, and a drawing or a
// label that changed since, or a damaged cache, is drawn anew rather than shown stale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

namespace fs = std::filesystem;
using Engine::Rect;

constexpr const char* RED = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<circle cx="50" cy="50" r="40" fill="#E02010"/></svg>)";
constexpr const char* BLUE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                             R"(<circle cx="50" cy="50" r="40" fill="#1020E0"/></svg>)";

// A content folder with one drawing, a data folder for the cache, and a scene showing the
// drawing and a wrapped label of Chinese and Latin text.
struct Screen {
    TestSupport::TempFolder content;
    TestSupport::TempFolder data;
    TestSupport::TestScene t;
    Engine::SdlFont font;
    Engine::Text* label = nullptr;

    Screen() {
        fs::create_directories(content.Path() / "art");
        Drawing(RED);
        SdlTests::PlaceImage(t, "Portrait", Rect{100, 100, 300, 300})->sprite.path = "art/face.svg";
        auto* object = t.Object("Label");
        object->AddComponent<Engine::RectTransform>()->SetWorldRect(Rect{100, 500, 500, 400});
        label = object->AddComponent<Engine::Text>();
        label->fontSize = 48;
        label->SetText("篝火旁的夜晚很长 a long night by the fire");
        std::string error;
        const auto choice = Engine::FontLocator::FindChinese(error);
        EXPECT_TRUE(choice && font.Open(*choice, error)) << error;
        t.Start();
    }
    void Drawing(const char* svg) const { std::ofstream(content.Path() / "art/face.svg") << svg; }
    // The canvas drawn by a new painter (a new start), by way of a cache of the data folder or
    // without one; found: how many pictures the cache gave.
    std::vector<Uint32> Draw(bool cached, int* found = nullptr, int* fontNeeded = nullptr) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<Uint32> pixels;
        {
            Engine::PictureCache cache(data.Path());
            Engine::SdlPainter painter(renderer, font, content.Path().string(), t.Ctx().Logger());
            if (cached) {
                painter.UsePictureCache(&cache, font.Identity());
            }
            if (fontNeeded) {
                painter.SetFontNeeded([fontNeeded] { ++*fontNeeded; });
            }
            painter.SetScaler(Engine::CanvasScaler(540, 960));
            painter.DrawFrame(t.Ctx());
            SDL_RenderPresent(renderer);
            const auto* first = static_cast<const Uint32*>(surface->pixels);
            pixels.assign(first, first + 540 * 960);
            std::string error;
            EXPECT_TRUE(cache.Finish(error)) << error;
            if (found) {
                *found = cache.Found();
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return pixels;
    }
    static bool Same(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        return a == b;  // not EXPECT_EQ: a failure would print a million pixels
    }
};

TEST(SdlPainterCache, WhatTheCacheGivesIsPixelForPixelWhatWasDrawn) {
    Screen s;
    ASSERT_TRUE(s.font.IsOpen());
    const auto drawn = s.Draw(false);
    int found = -1;
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), drawn)) << "first start, nothing kept yet";
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), drawn)) << "from the cache";
    EXPECT_EQ(found, 2);  // the label and the drawing
    EXPECT_TRUE(s.t.Errors().empty());
}

// A start whose labels all come from the cache never waits for its font to open.
TEST(SdlPainterCache, TheFontIsAskedForOnlyWhenALabelIsNotInTheCache) {
    Screen s;
    ASSERT_TRUE(s.font.IsOpen());
    int needed = 0;
    s.Draw(true, nullptr, &needed);
    EXPECT_EQ(needed, 1) << "nothing kept yet: the label is drawn in the font";
    needed = 0;
    int found = 0;
    s.Draw(true, &found, &needed);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(needed, 0);
    // A second label not kept yet: the font is asked for once, however many labels need it.
    auto* object = s.t.Object("Other");
    object->AddComponent<Engine::RectTransform>()->SetWorldRect(Rect{100, 1000, 500, 100});
    object->AddComponent<Engine::Text>()->SetText("另一行");
    auto* third = s.t.Object("Third");
    third->AddComponent<Engine::RectTransform>()->SetWorldRect(Rect{100, 1200, 500, 100});
    third->AddComponent<Engine::Text>()->SetText("第三行");
    s.Draw(true, &found, &needed);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(needed, 1);
}

TEST(SdlPainterCache, WhatChangedSinceIsDrawnAnew) {
    Screen s;
    ASSERT_TRUE(s.font.IsOpen());
    s.Draw(true);
    // The drawing's file changed (the same length: only its content tells).
    s.Drawing(BLUE);
    const auto blue = s.Draw(false);
    int found = -1;
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), blue));
    EXPECT_EQ(found, 1);  // the label only
    // The label's text, and then its colour.
    s.label->SetText("篝火旁的夜晚很短 a short night by the fire");
    const auto shorter = s.Draw(false);
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), shorter));
    EXPECT_EQ(found, 1);  // the drawing only
    s.label->color = Engine::Color{0.8f, 0.1f, 0.1f, 1};
    const auto red = s.Draw(false);
    EXPECT_FALSE(Screen::Same(red, shorter));
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), red));
    EXPECT_EQ(found, 1);
}

TEST(SdlPainterCache, ADamagedCacheIsDrawnAroundAndMendedOnTheWay) {
    Screen s;
    ASSERT_TRUE(s.font.IsOpen());
    const auto drawn = s.Draw(false);
    s.Draw(true);
    const fs::path file =
        s.data.Path() / Engine::PictureCache::FOLDER_NAME / Engine::PictureCache::FILE_NAME;
    // Every thousandth byte flipped: both entries are hit.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 2000u);
    for (std::size_t i = 100; i < bytes.size(); i += 1000) {
        bytes[i] = static_cast<char>(~bytes[i]);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    int found = -1;
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), drawn));
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(Screen::Same(s.Draw(true, &found), drawn));
    EXPECT_EQ(found, 2);
}

}  // namespace
