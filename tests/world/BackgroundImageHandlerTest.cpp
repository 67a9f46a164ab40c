// The tint of the location's picture through a day: the two colours of day and night, and with a
// tint overlay the hours between them; the rain's veil lies over whatever the hour gives.
#include "world/BackgroundImageHandler.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/ui/Image.h"
#include "support/TestScene.h"

namespace {

using Engine::Color;
using TarnwickGame::BackgroundImageHandler;

void ExpectColor(const Color& got, const Color& want, int daylight) {
    EXPECT_NEAR(got.r, want.r, 0.002f) << "daylight " << daylight;
    EXPECT_NEAR(got.g, want.g, 0.002f) << "daylight " << daylight;
    EXPECT_NEAR(got.b, want.b, 0.002f) << "daylight " << daylight;
    EXPECT_NEAR(got.a, want.a, 0.002f) << "daylight " << daylight;
}

void SetTints(BackgroundImageHandler& tints) {
    tints.dayColor = {1, 1, 1, 1};
    tints.nightColor = {0.2f, 0.2f, 0.6f, 1};
    tints.dawnColor = {1, 0.6f, 0.6f, 1};
    tints.duskColor = {1, 0.5f, 0.2f, 1};
    tints.rainColor = {0.5f, 0.5f, 0.5f, 0.5f};
}

TEST(BackgroundImageHandler, TheHoursPassFromDawnThroughDuskAndNightBackToDawn) {
    BackgroundImageHandler tints;
    SetTints(tints);
    struct Case {
        int daylight;
        Color want;
    };
    for (const Case c : {
             Case{1440, {1, 0.6f, 0.6f, 1}},     // the day begins in the dawn glow
             Case{1410, {1, 0.8f, 0.8f, 1}},     // half an hour in
             Case{1380, {1, 1, 1, 1}},           // full day after the first hour
             Case{900, {1, 1, 1, 1}},            //
             Case{840, {1, 1, 1, 1}},            // the last two hours of light begin
             Case{780, {1, 0.75f, 0.6f, 1}},     // halfway into dusk
             Case{721, {1, 0.504f, 0.207f, 1}},  // the last minute of light
             Case{690, {0.6f, 0.35f, 0.4f, 1}},  // half an hour into the night
             Case{660, {0.2f, 0.2f, 0.6f, 1}},   // night
             Case{60, {0.2f, 0.2f, 0.6f, 1}},    // an hour before dawn
             Case{30, {0.6f, 0.4f, 0.6f, 1}},    // lightening
             Case{0, {1, 0.6f, 0.6f, 1}},        // meets the next day's dawn without a jump
         }) {
        ExpectColor(tints.TintAt(c.daylight, false), c.want, c.daylight);
    }
    ExpectColor(tints.TintAt(900, true), {0.75f, 0.75f, 0.75f, 1}, 900);
    ExpectColor(tints.TintAt(660, true), {0.35f, 0.35f, 0.55f, 1}, 660);
    // A clear overlay takes the veil as it is.
    tints.dayColor = {1, 1, 1, 0};
    ExpectColor(tints.TintAt(900, true), {0.5f, 0.5f, 0.5f, 0.5f}, 900);
}

// Without an overlay the picture takes only the day and the night colour, whatever the rain; with
// one, the overlay takes the hour's colour and the picture keeps its own.
TEST(BackgroundImageHandler, ThePictureFollowsTheClockAndTheRain) {
    struct Case {
        bool overlay;
        int daylight;
        int rain;
        Color want;
    };
    for (const Case c :
         {Case{false, 1430, 0, {1, 1, 1, 1}}, Case{false, 700, 5, {0.2f, 0.2f, 0.6f, 1}},
          Case{true, 1000, 0, {1, 1, 1, 1}}, Case{true, 1000, 5, {0.75f, 0.75f, 0.75f, 1}},
          Case{true, 1440, 0, {1, 0.6f, 0.6f, 1}}}) {
        TestSupport::TestScene t;
        auto* daylight = t.Add<TarnwickGame::MultipleRemaining>("Stats/Daylight");
        daylight->remainingMax = 1440;
        auto* rain = t.Add<TarnwickGame::MultipleRemaining>("Stats/Rain");
        rain->remainingMax = 100;
        auto* clock = t.Add<TarnwickGame::GameTimeTicks>("Systems/Clock");
        clock->daylightRemaining = daylight;
        auto* picture = t.Add<Engine::Image>("Screen/Picture");
        auto* handler = t.Add<BackgroundImageHandler>("Screen");
        SetTints(*handler);
        handler->gametime = clock;
        handler->rain = rain;
        auto* overlay = c.overlay ? t.Add<Engine::Image>("Screen/Tint") : nullptr;
        handler->tintOverlay = overlay;
        t.Start();
        handler->SetCurrentBackgroundImage(picture);
        daylight->SetRemainingCountTo(c.daylight);
        rain->SetRemainingCountTo(c.rain);
        t.RunFrames(1);
        ExpectColor(overlay ? overlay->color : picture->color, c.want, c.daylight);
        if (overlay) {
            ExpectColor(picture->color, {1, 1, 1, 1}, c.daylight);
        }
    }
}

// The tint moves as the clock's daylight and the rain change, and a new picture takes the tint of
// the moment; disabled, the handler lets both counters go.
TEST(BackgroundImageHandler, TheTintFollowsTheCountersAsTheyChange) {
    TestSupport::TestScene t;
    auto* daylight = t.Add<TarnwickGame::MultipleRemaining>("Stats/Daylight");
    daylight->remainingMax = 1440;
    daylight->remainingCount = 1000;
    auto* rain = t.Add<TarnwickGame::MultipleRemaining>("Stats/Rain");
    rain->remainingMax = 100;
    auto* clock = t.Add<TarnwickGame::GameTimeTicks>("Systems/Clock");
    clock->daylightRemaining = daylight;
    auto* first = t.Add<Engine::Image>("Screen/Lake");
    auto* second = t.Add<Engine::Image>("Screen/Cabin");
    auto* handler = t.Add<BackgroundImageHandler>("Screen");
    SetTints(*handler);
    handler->gametime = clock;
    handler->rain = rain;
    t.Start();
    handler->SetCurrentBackgroundImage(first);
    ExpectColor(first->color, handler->dayColor, 1000);
    daylight->SetRemainingCountTo(700);
    ExpectColor(first->color, handler->nightColor, 700);
    handler->SetCurrentBackgroundImage(second);
    ExpectColor(second->color, handler->nightColor, 700);

    auto* overlay = t.Add<Engine::Image>("Screen/Tint");
    handler->tintOverlay = overlay;
    daylight->SetRemainingCountTo(1000);
    ExpectColor(overlay->color, {1, 1, 1, 1}, 1000);
    rain->SetRemainingCountTo(5);
    ExpectColor(overlay->color, {0.75f, 0.75f, 0.75f, 1}, 1000);
    handler->SetEnabled(false);
    rain->SetRemainingCountTo(0);
    ExpectColor(overlay->color, {0.75f, 0.75f, 0.75f, 1}, 1000);
    handler->SetEnabled(true);
    ExpectColor(overlay->color, {1, 1, 1, 1}, 1000);
}

}  // namespace
