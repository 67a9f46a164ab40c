// The background and plain colour rectangles: bars only where the canvas leaves room for them,
// an opaque colour covering what lies below it exactly, a see-through one blending with it.
#include <gtest/gtest.h>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlFont.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using Engine::Rect;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb CANVAS{232, 228, 218};
constexpr Rgb BAR{0, 0, 0};

// A window of any size, with plain rectangles in reference units (1080 x 1920).
struct Window {
    TestSupport::TestScene t;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Engine::SdlFont font;  // no labels here
    Engine::SdlPainter painter;

    Window(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          painter(renderer, font, ".", t.Ctx().Logger()) {
        // What an earlier frame left behind must not show through.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 200, 10));
        painter.SetScaler(Engine::CanvasScaler(width, height));
    }
    ~Window() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Fill(const std::string& path, Rect rect, Engine::Color color) {
        SdlTests::PlaceImage(t, path, rect)->color = color;
    }
    void Paint() {
        t.Start();
        painter.DrawFrame(t.Ctx());
        SDL_RenderPresent(renderer);
    }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return {r, g, b};
    }
};

TEST(SdlPainterFill, BarsAppearOnlyWhereTheCanvasLeavesRoom) {
    struct Case {
        int width, height;
        int x, y;  // a window pixel
        Rgb expected;
    };
    const Case cases[] = {
        {540, 960, 0, 0, CANVAS},     {540, 960, 539, 959, CANVAS},  // the canvas fills it all
        {960, 540, 10, 270, BAR},     {960, 540, 950, 270, BAR},     // wide: bars at the sides
        {960, 540, 480, 270, CANVAS}, {540, 1200, 270, 5, BAR},      // tall: bars above and below
        {540, 1200, 270, 1195, BAR},  {540, 1200, 270, 600, CANVAS},
    };
    for (const Case& c : cases) {
        Window w(c.width, c.height);
        ASSERT_TRUE(w.renderer) << SDL_GetError();
        w.Paint();
        EXPECT_EQ(w.At(c.x, c.y), c.expected)
            << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    }
}

TEST(SdlPainterFill, AnOpaqueColourCoversAndASeeThroughOneBlends) {
    Window w(540, 960);
    ASSERT_TRUE(w.renderer) << SDL_GetError();
    w.Fill("Blue", Rect{0, 0, 1080, 1920}, Engine::Color{0, 0, 1, 1});
    w.Fill("Blue/Red", Rect{0, 0, 540, 960}, Engine::Color{1, 0, 0, 1});
    w.Fill("Blue/Haze", Rect{540, 960, 540, 960}, Engine::Color{1, 1, 1, 0.5f});
    w.Paint();
    EXPECT_EQ(w.At(100, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(w.At(100, 700), (Rgb{0, 0, 255}));
    const Rgb haze = w.At(400, 700);
    EXPECT_NEAR(haze.r, 128, 2);
    EXPECT_NEAR(haze.b, 255, 1);
    // Whatever is drawn after an opaque colour still blends.
    EXPECT_EQ(haze.r, haze.g);
}

}  // namespace
