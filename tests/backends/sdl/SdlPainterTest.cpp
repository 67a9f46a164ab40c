// What the painter leaves out: pieces wholly off the shown canvas are not drawn and their pictures
// are not read until a frame has time to spare; pieces in sight are drawn as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

namespace fs = std::filesystem;
using Engine::Rect;

// A content folder with one red square drawing, and a canvas at half scale to paint on.
struct Canvas {
    // A folder of its own: the tests of this file run in parallel processes.
    TestSupport::TempFolder folder;
    fs::path content = folder.Path();
    TestSupport::TestScene t;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Engine::SdlFont font;  // no labels here, so it is never opened
    Engine::SdlPainter painter{renderer, font, (MakeContent(), content.string()), t.Ctx().Logger()};

    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void MakeContent() const {
        fs::create_directories(content / "art");
        std::ofstream(content / "art/red.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            << R"(<rect width="100" height="100" fill="#FF0000"/></svg>)";
    }
    void Picture(const std::string& path, Rect rect, const std::string& sprite) {
        SdlTests::PlaceImage(t, path, rect)->sprite.path = sprite;
    }
    void Paint() {
        t.Start();
        painter.SetScaler(Engine::CanvasScaler(540, 960));
        painter.DrawFrame(t.Ctx());
    }
    bool Red(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (y / 2) * surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x / 2];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return r > 200 && g < 60 && b < 60;
    }
};

TEST(SdlPainter, APictureInSightIsDrawnAtItsSize) {
    Canvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    c.Picture("Square", Rect{100, 100, 400, 400}, "art/red.svg");
    c.Paint();
    EXPECT_TRUE(c.Red(110, 110));
    EXPECT_TRUE(c.Red(490, 490));
    EXPECT_FALSE(c.Red(520, 300));
    EXPECT_TRUE(c.t.Errors().empty());
    EXPECT_FALSE(c.painter.LoadWaitingPicture());
}

// A missing file says when it was read: the error comes only once the painter reads it.
TEST(SdlPainter, PicturesOffTheCanvasAreReadOnlyWithTimeToSpare) {
    const Rect offCanvas[] = {
        {1080, 100, 400, 400},  // a screen slid out to the right
        {-400, 100, 400, 400},  // and to the left
        {100, 1920, 400, 400},  // below
        {100, -400, 400, 400},  // above
    };
    for (const Rect& rect : offCanvas) {
        Canvas c;
        ASSERT_TRUE(c.renderer) << SDL_GetError();
        c.Picture("Away", rect, "art/missing.svg");
        c.Picture("Away/Twin", rect, "art/missing.svg");
        c.Paint();
        EXPECT_TRUE(c.t.Errors().empty()) << rect.x << "," << rect.y;
        EXPECT_TRUE(c.painter.LoadWaitingPicture());
        EXPECT_EQ(c.t.Errors().size(), 1u) << rect.x << "," << rect.y;
        // Asked for twice, read once.
        EXPECT_FALSE(c.painter.LoadWaitingPicture());
        c.painter.DrawFrame(c.t.Ctx());
        EXPECT_EQ(c.t.Errors().size(), 1u);
    }
}

TEST(SdlPainter, APictureReachingIntoTheCanvasIsDrawn) {
    Canvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    c.Picture("Edge", Rect{900, 100, 400, 400}, "art/red.svg");
    c.Paint();
    EXPECT_TRUE(c.Red(1070, 300));
    EXPECT_FALSE(c.painter.LoadWaitingPicture());
}

}  // namespace
