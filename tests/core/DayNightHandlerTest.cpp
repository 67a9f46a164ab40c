/*
 * Checks which camp screens are visible as the day-cycle events arrive, and that the title shows
 * the day count at daybreak. The fixture hides the four screens, wires them into one handler and
 * starts the scene; the test then raises events on the bus and compares visibility after the
 * steps. A handler without its settings must log the missing one and stay off the bus.
 */
#include "core/DayNightHandler.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::DayNightHandler;
using TarnwickGame::MultipleRemaining;

struct ScreensFixture {
    TestSupport::TestScene t;
    Engine::SceneObject* evening = nullptr;
    Engine::SceneObject* resting = nullptr;
    Engine::SceneObject* night = nullptr;
    Engine::SceneObject* sunrise = nullptr;
    Engine::Text* title = nullptr;
    MultipleRemaining* days = nullptr;

    ScreensFixture() {
        evening = t.Object("Camp/Evening");
        resting = t.Object("Camp/Resting");
        night = t.Object("Camp/Night");
        sunrise = t.Object("Camp/Sunrise");
        // With all four hidden at first, a visible screen can only be the result of an event
        // raised by the test.
        for (auto* o : {evening, resting, night, sunrise}) {
            o->SetActive(false);
        }
        title = t.Add<Engine::Text>("Camp/Title");
        days = t.Add<MultipleRemaining>("Stats/Days");
        days->remainingMax = 999;
        auto* handler = t.Add<DayNightHandler>("Handlers/DayNight");
        handler->eveningBackgroundGO = evening;
        handler->RestingContainerGO = resting;
        handler->NightContainerGO = night;
        handler->SunRiseContainerGO = sunrise;
        handler->DayCountTitleText = title;
        handler->daysSurvived = days;
        t.Start();
    }
    // The order of this list has to match the expected vectors in the test, which name no screens
    // themselves.
    std::vector<bool> Shown() const {
        return {evening->ActiveSelf(), resting->ActiveSelf(), night->ActiveSelf(),
                sunrise->ActiveSelf()};
    }
};

TEST(DayNightHandler, ScreensFollowTheDay) {
    ScreensFixture f;
    using Shown = std::vector<bool>;  // evening, resting, night, sunrise
    f.t.Bus().Raise("EveningBegins");
    EXPECT_EQ(f.Shown(), (Shown{true, false, false, false}));
    f.t.Bus().Raise("NightBegins");
    // Nightfall swaps the evening for the resting and night screens; the completed progress bar
    // then swaps resting for sunrise and leaves night up.
    EXPECT_EQ(f.Shown(), (Shown{false, true, true, false}));
    f.t.Bus().Raise("NightProgressBarCompleted");
    EXPECT_EQ(f.Shown(), (Shown{false, false, true, true}));
    f.t.Bus().Raise("EveningBegins");
    // The count is set before the event because the title is written when the day begins.
    f.days->SetRemainingCountTo(12);
    f.t.Bus().Raise("DayBegins");
    EXPECT_EQ(f.Shown(), (Shown{false, false, true, true}));
    EXPECT_EQ(f.title->GetText(), "DAY 12");
    EXPECT_TRUE(f.t.Errors().empty());
}

TEST(DayNightHandler, AMissingSettingIsNamedAndKeepsItFromRunning) {
    TestSupport::TestScene t;
    t.Add<DayNightHandler>("Handlers/DayNight");
    t.Start();
    ASSERT_FALSE(t.Errors().empty());
    EXPECT_NE(t.Errors().front().find("eveningBackgroundGO"), std::string::npos)
        << t.Errors().front();
    // It never started listening, so nothing answers.
    EXPECT_FALSE(t.Bus().HasListeners("DayBegins"));
}

}  // namespace
