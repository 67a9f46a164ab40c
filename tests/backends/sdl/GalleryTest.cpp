/*
 * Builds a fresh Gallery for each test and checks the picture it draws, how often its label
 * textures are rebuilt, how it answers clicks and whether the font covers its texts. The drawing
 * tests open the font and an offscreen surface of 540 by 960 before they draw; the click and font
 * tests do without both. The screenshot is saved as a PNG for a person to look at, while the
 * comparison reads the app's surface directly.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GalleryFixture.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/HeadlessRunner.h"
#include "backends/sdl/FontCoverage.h"
#include "engine/Error.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

const char* REFERENCE = TARNWICK_TEST_DATA "/gallery_540x960.png";

// Share of pixels whose channels differ by more than a small amount, and the largest mean
// difference: anti-aliasing may move a little between builds of the font library, a wrong
// glyph or a missing bar may not.
struct Difference {
    // The defaults are the worst possible values, so a missing surface or a size mismatch fails
    // both limits of the screenshot test.
    double changedShare = 1;
    double meanDifference = 255;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    if (!a || !b || a->w != b->w || a->h != b->h) {
        return d;
    }
    // One common layout of four bytes a pixel lets the loops compare byte with byte, whatever
    // format the PNG was loaded in.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    long changed = 0;
    double total = 0;
    for (int y = 0; y < ca->h; ++y) {
        // Rows start pitch bytes apart, which may be more than the width times four.
        auto* ra = reinterpret_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
        auto* rb = reinterpret_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
        for (int x = 0; x < ca->w * 4; x += 4) {
            int worst = 0;
            // On a little-endian machine ARGB8888 lies in memory as blue, green, red, alpha, so
            // three steps cover the colours and leave alpha out.
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(ra[x + c] - rb[x + c]);
                worst = std::max(worst, diff);
                total += diff;
            }
            // Channel differences of 10, 49 and 0 make the pixel count as changed and add 59 to
            // the total; 48, 48 and 48 add 144 but leave it uncounted.
            changed += worst > 48 ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(ca->w) * ca->h;
    d.changedShare = changed / pixels;
    d.meanDifference = total / (pixels * 3);
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return d;
}

TEST(Gallery, LoadsWithoutErrors) {
    SdlTests::Gallery g;
    ASSERT_TRUE(g.ok) << g.loadErrors;
}

TEST(Gallery, ScreenshotMatchesTheStoredPicture) {
    SdlTests::Gallery g;
    ASSERT_TRUE(g.ok) << g.loadErrors;
    g.app->OpenFont();
    g.app->OpenOffscreen(540, 960);
    Engine::HeadlessRunner(g.context).RunSeconds(0.5);
    g.app->DrawOffscreen();
    const std::string taken = ::testing::TempDir() + "gallery_taken.png";
    std::string error;
    ASSERT_TRUE(g.app->SavePng(taken, error)) << error;
    EXPECT_TRUE(g.errors.empty()) << g.errors.front();
    // The variable only has to be set, whatever its value. The copy comes before the load, so an
    // updating run compares against the picture it has just taken.
    if (std::getenv("TARNWICK_UPDATE_PICTURES")) {
        std::filesystem::copy_file(taken, REFERENCE,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    SDL_Surface* stored = IMG_Load(REFERENCE);
    ASSERT_NE(stored, nullptr) << "no stored picture " << REFERENCE
                               << " (TARNWICK_UPDATE_PICTURES=1 writes it)";
    const Difference d = Compare(g.app->Surface(), stored);
    SDL_FreeSurface(stored);
    // Of the 518400 pixels, 2591 may differ strongly; 2592 are exactly the limit and fail.
    EXPECT_LT(d.changedShare, 0.005) << "the screenshot is at " << taken;
    EXPECT_LT(d.meanDifference, 1.5) << "the screenshot is at " << taken;
}

TEST(Gallery, LabelTexturesAreRebuiltOnlyWhenTheirTextChanges) {
    SdlTests::Gallery g;
    ASSERT_TRUE(g.ok) << g.loadErrors;
    g.app->OpenFont();
    g.app->OpenOffscreen(540, 960);
    g.app->DrawOffscreen();
    const int first = g.app->LabelRebuilds();
    EXPECT_GT(first, 5);
    g.app->DrawOffscreen();
    EXPECT_EQ(g.app->LabelRebuilds(), first);
    auto* status = g.context.ActiveScene()->Find("Gallery/Status")->GetComponent<Engine::Text>();
    status->SetText("改变了 changed");
    g.app->DrawOffscreen();
    EXPECT_EQ(g.app->LabelRebuilds(), first + 1);
    // The colour is part of what a label's texture depends on, so the same text in red costs one
    // more rebuild.
    status->color = Engine::Color{1, 0, 0, 1};
    g.app->DrawOffscreen();
    EXPECT_EQ(g.app->LabelRebuilds(), first + 2);
}

TEST(Gallery, ButtonsToggleAndMaskWorkByPath) {
    SdlTests::Gallery g;
    ASSERT_TRUE(g.ok) << g.loadErrors;
    Engine::HeadlessInput input(g.context);
    auto* status = g.context.ActiveScene()->Find("Gallery/Status")->GetComponent<Engine::Text>();
    input.Click("Gallery/Start");
    EXPECT_EQ(status->GetText(), "按下了：开始 Start");
    EXPECT_FALSE(input.IsClickable("Gallery/Continue"));
    auto* toggle = g.context.ActiveScene()->Find("Gallery/Sound")->GetComponent<Engine::Toggle>();
    input.Click("Gallery/Sound");
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(g.context.ActiveScene()->Find("Gallery/Sound/Box/Check")->ActiveSelf());
    // With the overlay active, the click on Start that worked above throws; a path with no object
    // throws the same type.
    g.context.ActiveScene()->Find("Gallery/Overlay")->SetActive(true);
    EXPECT_THROW(input.Click("Gallery/Start"), Engine::Error);
    EXPECT_THROW(input.Click("Gallery/Nothing"), Engine::Error);
}

TEST(Gallery, EveryCharacterOfItsTextsIsInTheFont) {
    SdlTests::Gallery g;
    ASSERT_TRUE(g.ok) << g.loadErrors;
    std::vector<Engine::FontGap> gaps;
    std::string error;
    ASSERT_TRUE(Engine::FontCoverage::CheckWithGameFont(*g.context.ActiveScene(), gaps, error))
        << error;
    EXPECT_TRUE(gaps.empty()) << gaps.front().objectPath << ": " << gaps.front().missing;
    // A character no font of the game has (a private-use code point) is named with its label.
    g.context.ActiveScene()
        ->Find("Gallery/Status")
        ->GetComponent<Engine::Text>()
        ->SetText("x\xee\x80\x80y");
    ASSERT_TRUE(Engine::FontCoverage::CheckWithGameFont(*g.context.ActiveScene(), gaps, error));
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].objectPath, "Gallery/Status");
    // The three bytes are U+E000 in UTF-8; the x and y around it are in the font and are not
    // reported.
    EXPECT_EQ(gaps[0].missing, "\xee\x80\x80");
}

}  // namespace
