// Where the painter puts turned pieces: a turned image turns about its pivot, a turned parent
// carries its children round its own pivot, and the turns of nested pieces add up.
#include "engine/ui/UiPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Rect;
using Engine::Turn;

struct Drawn {
    std::string what;
    Rect rect;
    Turn turn;
};

class RecordingPainter : public Engine::UiPainter {
public:
    std::vector<Drawn> drawn;

protected:
    void DrawImage(const Engine::Image& image, const Rect& rect, const Rect&,
                   const Turn& turn) override {
        drawn.push_back({"image " + image.Object().Name(), rect, turn});
    }
    void DrawText(const Engine::Text& text, const Rect& rect, const Rect&,
                  const Turn& turn) override {
        drawn.push_back({"text " + text.Object().Name(), rect, turn});
    }
};

// A 200 x 100 panel with its pivot in the middle at (500, 500), and a 20 x 20 dot whose middle
// lies 50 to the right of the panel's.
struct Panel {
    TestSupport::TestScene t;
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* dot = nullptr;

    Panel() {
        panel = UiTests::Place(t, "Panel", Rect{400, 450, 200, 100});
        panel->SetPivot(Engine::Vector2{0.5f, 0.5f});
        panel->SetAnchoredPosition(Engine::Vector2{500, 500});
        t.Add<Engine::Image>("Panel");
        dot = UiTests::Place(t, "Panel/Dot", Rect{540, 490, 20, 20});
        dot->SetPivot(Engine::Vector2{0.5f, 0.5f});
        dot->SetAnchoredPosition(Engine::Vector2{150, 50});
        t.Add<Engine::Image>("Panel/Dot");
        t.Add<Engine::Text>("Panel/Dot");
        t.Start();
    }
    std::vector<Drawn> Paint() {
        RecordingPainter painter;
        painter.Paint(t.Ctx());
        return painter.drawn;
    }
};

void ExpectNear(const Drawn& d, Rect rect, float degrees, Engine::Vector2 about) {
    SCOPED_TRACE(d.what);
    EXPECT_NEAR(d.rect.x, rect.x, 1e-3);
    EXPECT_NEAR(d.rect.y, rect.y, 1e-3);
    EXPECT_FLOAT_EQ(d.rect.width, rect.width);
    EXPECT_FLOAT_EQ(d.rect.height, rect.height);
    EXPECT_NEAR(d.turn.degrees, degrees, 1e-3);
    if (degrees != 0) {
        EXPECT_NEAR(d.turn.about.x, about.x, 1e-3);
        EXPECT_NEAR(d.turn.about.y, about.y, 1e-3);
    }
}

TEST(UiPainter, UnturnedPiecesAreDrawnWhereTheyLieWithNoTurn) {
    Panel p;
    const auto drawn = p.Paint();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].rect, (Rect{400, 450, 200, 100}));
    EXPECT_EQ(drawn[1].rect, (Rect{540, 490, 20, 20}));
    EXPECT_EQ(drawn[2].what, "text Dot");
    for (const auto& d : drawn) {
        EXPECT_FALSE(d.turn.IsTurned()) << d.what;
    }
}

TEST(UiPainter, TurnedPiecesAndTheChildrenOfTurnedParents) {
    const struct {
        const char* what;
        float panelDegrees, dotDegrees;
        Rect dotRect;  // before its own turn
        float dotTurn;
        Engine::Vector2 dotAbout;
    } cases[] = {
        // A quarter turn counter-clockwise takes the point right of the middle above it
        // (y grows downwards).
        {"panel a quarter", 90, 0, {490, 440, 20, 20}, 90, {500, 450}},
        {"panel a half", 180, 0, {440, 490, 20, 20}, 180, {450, 500}},
        {"panel clockwise", -90, 0, {490, 540, 20, 20}, -90, {500, 550}},
        {"dot only", 0, 45, {540, 490, 20, 20}, 45, {550, 500}},
        // Turns add up and stay within one full turn.
        {"both",
         300,
         120,
         {500 + 50 * 0.5f - 10, 500 + 50 * 0.8660254f - 10, 20, 20},
         60,
         {525, 543.30127f}},
    };
    for (const auto& c : cases) {
        Panel p;
        p.panel->rotation = c.panelDegrees;
        p.dot->rotation = c.dotDegrees;
        const auto drawn = p.Paint();
        ASSERT_EQ(drawn.size(), 3u) << c.what;
        SCOPED_TRACE(c.what);
        // The panel turns about its own pivot and does not move.
        ExpectNear(drawn[0], Rect{400, 450, 200, 100}, c.panelDegrees, {500, 500});
        ExpectNear(drawn[1], c.dotRect, c.dotTurn, c.dotAbout);
        ExpectNear(drawn[2], c.dotRect, c.dotTurn, c.dotAbout);
    }
}

}  // namespace
