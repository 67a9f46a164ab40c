// The screen blur: what is drawn before it under its rectangle is softened, what lies outside it
// or is drawn after it stays sharp.
#include <gtest/gtest.h>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/ScreenBlur.h"

namespace {

using Engine::Rect;

// A 540 x 960 window: the left half black, the right half white, the blur over the top half.
struct Window {
    TestSupport::TestScene t;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Engine::SdlFont font;
    Engine::SdlPainter painter{renderer, font, ".", t.Ctx().Logger()};

    explicit Window(bool withBlur) {
        painter.SetScaler(Engine::CanvasScaler(540, 960));
        SdlTests::PlaceImage(t, "Black", Rect{0, 0, 540, 1920})->color = {0, 0, 0, 1};
        SdlTests::PlaceImage(t, "White", Rect{540, 0, 540, 1920})->color = {1, 1, 1, 1};
        if (withBlur) {
            // No picture of its own: only what lies below is changed.
            auto* veil = SdlTests::PlaceImage(t, "Veil", Rect{0, 0, 1080, 960});
            veil->color = {1, 1, 1, 0};
            veil->Object().AddComponent<Engine::ScreenBlur>()->radius = 12;
        }
        t.Start();
        painter.DrawFrame(t.Ctx());
        SDL_RenderPresent(renderer);
    }
    ~Window() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    int Grey(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return r;
    }
};

TEST(SdlPainterBlur, SoftensTheEdgeUnderItAndNothingElse) {
    Window sharp(false);
    Window blurred(true);
    ASSERT_TRUE(blurred.renderer) << SDL_GetError();
    // Beside the edge, in the blurred half: grey on both sides of it.
    EXPECT_EQ(sharp.Grey(268, 200), 0);
    EXPECT_EQ(sharp.Grey(271, 200), 255);
    EXPECT_GT(blurred.Grey(268, 200), 20);
    EXPECT_LT(blurred.Grey(271, 200), 235);
    // Far from the edge the colours stay.
    EXPECT_EQ(blurred.Grey(40, 200), 0);
    EXPECT_EQ(blurred.Grey(500, 200), 255);
    // Below the blur's rectangle the edge stays sharp.
    EXPECT_EQ(blurred.Grey(268, 800), 0);
    EXPECT_EQ(blurred.Grey(271, 800), 255);
}

}  // namespace
