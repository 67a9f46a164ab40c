/*
 * Builds up the timeline of the running game from counters and events. Setup, each passing hour
 * and game over take a sample through SampleNow, and CurrentHour dates both the samples and the
 * marks that come from actions, configured events and a rising passed-out tally. Continue swaps in
 * another timeline and discards what was recorded before, so it belongs ahead of the setup handler
 * that fills in scenario and difficulty. A new sample or mark raises the revision, which is never
 * set back.
 */
#include "outcomes/TimelineRecorder.h"

#include <algorithm>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void TimelineRecorder::Reflect(Engine::TypeInfo<TimelineRecorder>& type) {
    using R = TimelineRecorder;
    type.Field("condition", &R::condition)
        .Required()
        .Field("bodyHeat", &R::bodyHeat)
        .Required()
        .Field("energy", &R::energy)
        .Required()
        .Field("stamina", &R::stamina)
        .Required()
        .Field("hydration", &R::hydration)
        .Required()
        .Field("food", &R::food)
        .Required()
        .Field("daylight", &R::daylight)
        .Required()
        .Field("daysSurvived", &R::daysSurvived)
        .Required()
        .Field("rain", &R::rain)
        .Field("campfire", &R::campfire)
        .Field("passedOut", &R::passedOut)
        .Field("actionTitle", &R::actionTitle)
        .Field("scenarioHandler", &R::scenarioHandler)
        .Field("gameDifficulty", &R::gameDifficulty)
        .Field("gameState", &R::gameState)
        .Field("markEvents", &R::markEvents);
    type.Listens("HourPassed", &R::OnHourPassed);
    type.Listens("DoingGenericAction", &R::OnDoingGenericAction);
    type.Listens("CompletedScenarioSetup", &R::OnCompletedScenarioSetup);
    type.Listens("GameOver", &R::OnGameOver);
}

TimelineRecorder::~TimelineRecorder() {
    // After OnDisable the list is empty; listeners still in it must leave the bus before their
    // memory goes.
    for (const auto& listener : listeners_) {
        Bus().RemoveAllOf(listener.get());
    }
}

void TimelineRecorder::OnEnable() {
    // The marked names are settings, so they are listened to by hand, each by a listener of its
    // own that knows which mark it stands for.
    for (const TimelineMarkEvent& mark : markEvents) {
        if (mark.eventName.empty()) {
            continue;
        }
        // The bus is given a bare pointer, so each listener lives in its own allocation and stays
        // put while the vector grows. It points into markEvents, which must therefore not be
        // changed while the component is enabled.
        auto listener = std::make_unique<MarkListener>(MarkListener{this, &mark});
        Bus().Listen(mark.eventName, listener.get(), &MarkListener::OnEvent);
        listeners_.push_back(std::move(listener));
    }
}

void TimelineRecorder::OnDisable() {
    for (const auto& listener : listeners_) {
        Bus().StopListening(listener->mark->eventName, listener.get(), &MarkListener::OnEvent);
    }
    listeners_.clear();
}

void TimelineRecorder::MarkListener::OnEvent() {
    owner->timeline_.AddMark(owner->CurrentHour(), mark->kind,
                             mark->text.empty() ? mark->eventName : mark->text);
    ++owner->revision_;
}

void TimelineRecorder::Continue(Timeline timeline) {
    timeline_ = std::move(timeline);
    ++revision_;
    // The current tally becomes the starting point, so passings out from before the load are not
    // marked again.
    passedOutSeen_ = passedOut ? passedOut->GetRemainingCount() : -1;
}

int TimelineRecorder::CurrentHour() const {
    if (!daylight || !daysSurvived) {
        return 0;
    }
    // Daylight counts down from its maximum. With a maximum of 1440 and 1050 left, 390 minutes
    // have gone, which is 6 hours; on a day count of 2 that makes hour 54.
    const int minutesOfDay = daylight->GetRemainingMax() - daylight->GetRemainingCount();
    return daysSurvived->GetRemainingCount() * 24 + std::max(0, minutesOfDay) / 60;
}

void TimelineRecorder::SampleNow() {
    if (!condition || !bodyHeat || !energy || !stamina || !hydration || !food || !daylight ||
        !daysSurvived) {
        return;
    }
    Timeline::Hour hour;
    hour.hour = CurrentHour();
    const MultipleRemaining* stats[Timeline::STAT_COUNT] = {condition, bodyHeat,  energy,
                                                            stamina,   hydration, food};
    for (int i = 0; i < Timeline::STAT_COUNT; ++i) {
        // A maximum of 0 would divide by zero, so it is raised to 1. The share is rounded down: 45
        // of 60 gives 75, and 1 of 300 gives 0, which the recap takes for empty.
        const int max = std::max(1, stats[i]->GetRemainingMax());
        const int share = static_cast<int>(
            static_cast<long long>(std::clamp(stats[i]->GetRemainingCount(), 0, max)) * 100 / max);
        hour.stats[i] = static_cast<std::uint8_t>(share);
    }
    hour.night = daylight->GetRemainingCount() <= NIGHT_AT_OR_BELOW_DAYLIGHT;
    hour.raining = rain && rain->GetRemainingCount() != 0;
    hour.fire = campfire && campfire->GetRemainingCount() > BURNING_CAMPFIRE_ABOVE;
    if (scenarioHandler) {
        hour.location = scenarioHandler->GetCurrentLocationName();
    }
    timeline_.Record(std::move(hour));
    ++revision_;
}

void TimelineRecorder::NotePassingOut() {
    if (!passedOut) {
        return;
    }
    const int now = passedOut->GetRemainingCount();
    // Below 0 there is nothing to compare with yet, and this look just sets the tally. A rise of
    // two since the last look gives one mark, dated at the hour it is noticed.
    if (passedOutSeen_ >= 0 && now > passedOutSeen_) {
        timeline_.AddMark(CurrentHour(), Timeline::MarkKind::PassedOut, "你昏倒了");
        ++revision_;
    }
    passedOutSeen_ = now;
}

void TimelineRecorder::OnHourPassed() {
    NotePassingOut();
    SampleNow();
}

void TimelineRecorder::OnDoingGenericAction(int minutes) {
    // The action screen has its title by the time it raises this; what spends no time (a result
    // shown at once) is not an action of the survivor's day.
    if (minutes > 0 && actionTitle && !actionTitle->GetText().empty()) {
        timeline_.AddMark(CurrentHour(), Timeline::MarkKind::Action, actionTitle->GetText());
        ++revision_;
    }
}

void TimelineRecorder::OnCompletedScenarioSetup() {
    if (scenarioHandler) {
        timeline_.scenarioId = scenarioHandler->GetCurrentScenarioId();
    }
    if (gameDifficulty) {
        timeline_.difficulty = gameDifficulty->GetCurrentDifficulty();
    }
    if (passedOutSeen_ < 0 && passedOut) {
        passedOutSeen_ = passedOut->GetRemainingCount();
    }
    SampleNow();
}

void TimelineRecorder::OnGameOver() {
    if (gameState) {
        timeline_.ending = gameState->GetGameOverReason();
    }
    NotePassingOut();
    SampleNow();
}

}  // namespace TarnwickGame
