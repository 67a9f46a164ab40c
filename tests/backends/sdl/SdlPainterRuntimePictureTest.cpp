// Pictures the game draws while it runs: shown from the drawing put under their name, drawn
// again when the drawing changes, and nothing (no error) before there is one.
#include <gtest/gtest.h>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RuntimePictures.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

// The fill covers the whole drawing, so any point inside the placed picture shows the colour, and
// two squares differ in nothing else.
std::string Square(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)") +
           R"(<rect width="100" height="100" fill=")" + colour + R"("/></svg>)";
}

// Members are built in the order they are declared: the renderer needs the surface, and the
// painter takes the renderer, font, folder and logger, so it stays last.
struct Canvas {
    TestSupport::TempFolder content;
    TestSupport::TestScene t;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Engine::SdlFont font;
    Engine::SdlPainter painter{renderer, font, content.Path().string(), t.Ctx().Logger()};

    ~Canvas() {
        // The software renderer draws into the surface, so it is destroyed before the surface is
        // freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Paint() {
        t.Start();
        painter.SetScaler(Engine::CanvasScaler(540, 960));
        painter.DrawFrame(t.Ctx());
    }
    // The colour at a point of the canvas (reference units, drawn at half scale).
    SDL_Color At(int x, int y) const {
        // The pitch is in bytes, so the row is found on a byte pointer and cast to 32-bit pixels
        // afterwards. Canvas point (300, 300) is read at window pixel (150, 150).
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (y / 2) * surface->pitch;
        SDL_Color c{};
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x / 2], surface->format, &c.r, &c.g, &c.b);
        return c;
    }
};

TEST(SdlPainterRuntimePicture, IsDrawnFromItsDrawingAndAgainWhenTheDrawingChanges) {
    Canvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    auto& pictures = Engine::RuntimePictures::Of(c.t.Ctx());
    pictures.SetSvg("chart", Square("#FF0000"));
    SdlTests::PlaceImage(c.t, "Chart", Engine::Rect{100, 100, 400, 400})->sprite.path =
        Engine::RuntimePictures::PathOf("chart");
    c.Paint();
    // The picture spans 100 to 500 both ways, so (300, 300) is its middle, well away from softened
    // edges.
    EXPECT_GT(c.At(300, 300).r, 200);
    EXPECT_LT(c.At(300, 300).b, 60);

    // The name and the sprite's path stay the same, so a painter that kept its first picture by
    // path alone would still show red here.
    pictures.SetSvg("chart", Square("#0000FF"));
    c.Paint();
    EXPECT_LT(c.At(300, 300).r, 60);
    EXPECT_GT(c.At(300, 300).b, 200);
    EXPECT_TRUE(c.t.Errors().empty());
}

TEST(SdlPainterRuntimePicture, OneNotDrawnYetIsAPlainRectangleAndNoError) {
    Canvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    auto* image = SdlTests::PlaceImage(c.t, "Chart", Engine::Rect{100, 100, 400, 400});
    // No drawing was put under this name. The path is still that of a runtime picture, which is
    // what sets it apart from a missing file, where an error is due.
    image->sprite.path = Engine::RuntimePictures::PathOf("not yet");
    image->color = Engine::Color{0, 1, 0, 1};
    c.Paint();
    EXPECT_GT(c.At(300, 300).g, 200);
    EXPECT_TRUE(c.t.Errors().empty());
}

}  // namespace
