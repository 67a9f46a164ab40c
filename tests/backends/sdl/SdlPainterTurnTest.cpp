// Turned pieces as the software renderer draws them: a wide red bar given a quarter turn stands
// upright about its middle, and a dot on a turned panel goes round with it.
#include <gtest/gtest.h>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using Engine::Rect;

// A 540 x 960 picture of the canvas at half scale, painted once.
struct TurnedCanvas {
    TestSupport::TestScene t;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Engine::SdlFont font;  // no labels here, so it is never opened
    Engine::SdlPainter painter{renderer, font, ".", t.Ctx().Logger()};

    ~TurnedCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Engine::RectTransform* Piece(const std::string& path, Rect rect, Engine::Color color) {
        Engine::Image* image = SdlTests::PlaceImage(t, path, rect);
        image->color = color;
        return image->Object().GetComponent<Engine::RectTransform>();
    }
    void Paint() {
        t.Start();
        painter.SetScaler(Engine::CanvasScaler(540, 960));
        painter.DrawFrame(t.Ctx());
    }
    // True where the pixel at canvas point (x, y) is mostly red.
    bool Red(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (y / 2) * surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x / 2];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return r > 200 && g < 60 && b < 60;
    }
};

TEST(SdlPainter, AQuarterTurnStandsAWideBarUpright) {
    TurnedCanvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    c.Piece("Bar", Rect{340, 900, 400, 40}, {1, 0, 0, 1})->rotation = 90;
    c.Paint();
    // Around the middle (540, 920): upright now, no longer wide.
    EXPECT_TRUE(c.Red(540, 920));
    EXPECT_TRUE(c.Red(540, 760));
    EXPECT_TRUE(c.Red(540, 1080));
    EXPECT_FALSE(c.Red(380, 920));
    EXPECT_FALSE(c.Red(700, 920));
}

TEST(SdlPainter, ADotOnATurnedPanelGoesRoundWithIt) {
    TurnedCanvas c;
    ASSERT_TRUE(c.renderer) << SDL_GetError();
    auto* panel = c.Piece("Panel", Rect{340, 860, 400, 120}, {0, 0, 1, 1});
    c.Piece("Panel/Dot", Rect{680, 900, 40, 40}, {1, 0, 0, 1});
    panel->rotation = 90;
    c.Paint();
    // The dot, 160 right of the panel's middle, is now 160 above it.
    EXPECT_TRUE(c.Red(540, 760));
    EXPECT_FALSE(c.Red(700, 920));
}

}  // namespace
