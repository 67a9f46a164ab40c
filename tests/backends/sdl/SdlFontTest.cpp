// One opened face serves every pixel size: whichever size was set last, a measure or a drawing at
// a size comes out as that size's, and a font that cannot be read says which file it was.
#include <gtest/gtest.h>

#include <fstream>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlFont.h"
#include "support/TempFolder.h"

namespace {

Engine::FontChoice ChineseFont() {
    std::string error;
    auto found = Engine::FontLocator::FindChinese(error);
    if (!found) {
        ADD_FAILURE() << error;
        return {};
    }
    return *found;
}

int RenderedHeight(Engine::SdlFont& font, int pixelSize, const char* text) {
    SDL_Surface* line = TTF_RenderUTF8_Blended(font.At(pixelSize), text, SDL_Color{0, 0, 0, 255});
    const int height = line ? line->h : -1;
    SDL_FreeSurface(line);
    return height;
}

TEST(SdlFont, EachSizeMeasuresAndDrawsAsItsOwnWhateverCameBefore) {
    Engine::SdlFont font;
    std::string error;
    ASSERT_TRUE(font.Open(ChineseFont(), error)) << error;
    const float small = font.Width(20, "生火取暖");
    const float large = font.Width(60, "生火取暖");
    EXPECT_NEAR(large, small * 3, small * 0.2f);
    // Back and forth: a size met again gives what it gave the first time.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(font.Width(20, "生火取暖"), small) << "round " << round;
        EXPECT_EQ(font.Width(60, "生火取暖"), large) << "round " << round;
    }
    const int smallLine = RenderedHeight(font, 20, "火");
    const int largeLine = RenderedHeight(font, 60, "火");
    EXPECT_EQ(RenderedHeight(font, 20, "火"), smallLine);
    EXPECT_GT(largeLine, smallLine * 2);
    // Sizes out of range are held to what the face can be set to.
    EXPECT_EQ(font.Width(0, "火"), font.Width(1, "火"));
    EXPECT_EQ(font.Width(5000, "火"), font.Width(512, "火"));
}

TEST(SdlFont, AFileThatIsNoFontIsRefusedByName) {
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "not-a-font.ttf").string();
    std::ofstream(path) << "this is no font";
    Engine::SdlFont font;
    std::string error;
    EXPECT_FALSE(font.Open(Engine::FontChoice{path, 0}, error));
    EXPECT_NE(error.find("not-a-font.ttf"), std::string::npos) << error;
    EXPECT_FALSE(font.IsOpen());
    EXPECT_EQ(font.At(20), nullptr);
    EXPECT_EQ(font.Width(20, "火"), 0);
}

TEST(SdlFont, OpeningAgainAfterAFailureServesTheNewFont) {
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "empty.ttf").string();
    std::ofstream(path) << "";
    Engine::SdlFont font;
    std::string error;
    EXPECT_FALSE(font.Open(Engine::FontChoice{path, 0}, error));
    ASSERT_TRUE(font.Open(ChineseFont(), error)) << error;
    EXPECT_GT(font.Width(30, "火"), 0);
}

}  // namespace
