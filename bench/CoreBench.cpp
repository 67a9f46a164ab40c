// One game hour of the clock driving 50 counters: each loses a unit per game minute and is filled
// again every hour, so counters empty and refill, move between their two containers and raise
// their zero-to-more, last-one and parent-update events along the way. Reports the allocations
// made during the hour too, since the per-frame and per-minute paths should make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/DaylightModifier.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace {

using TarnwickGame::MultipleRemaining;

// Stands in for the survival model's modifiers: drains its counter by the minute, refills it
// by the hour.
class Drain : public Engine::Component {
public:
    MultipleRemaining* counter = nullptr;
    int perHour = 40;

protected:
    void OnEnable() override {
        Listen("GameTimeMinutesPassed", &Drain::OnMinutes);
        Listen("HourPassed", &Drain::OnHour);
    }
    void OnDisable() override {
        StopListening("GameTimeMinutesPassed", &Drain::OnMinutes);
        StopListening("HourPassed", &Drain::OnHour);
    }

private:
    void OnMinutes(int minutes) { counter->ReduceRemainingCountBy(minutes); }
    void OnHour() { counter->IncreaseRemainingCountBy(perHour); }
};

// Answers the counters' events, as achievements and widgets do in the game.
class Answer : public Engine::Component {
public:
    int heard = 0;

protected:
    void OnEnable() override {
        Listen("ItemArrived", &Answer::Heard);
        Listen("ItemUsedUp", &Answer::Heard);
        Listen("ItemMoved", &Answer::Heard);
        Listen("DayBegins", &Answer::Heard);
        Listen("NightBegins", &Answer::Heard);
        Listen("AboutMidDayBegins", &Answer::Heard);
        Listen("AboutMidNightBegins", &Answer::Heard);
    }

private:
    void Heard() { ++heard; }
};

struct World {
    Engine::Context context;
    Engine::HeadlessRunner runner{context};
    TarnwickGame::GameTimeTicks* clock = nullptr;

    World() {
        context.Logger().SetEchoToStandardError(false);
        context.SetFixedSeed(1);
        auto scene = std::make_unique<Engine::Scene>(context, "bench");
        auto* held = scene->CreateObject("Held");
        auto* empty = scene->CreateObject("Empty");
        scene->CreateObject("Answers")->AddComponent<Answer>();
        auto* daylightObject = scene->CreateObject("Daylight");
        auto* daylight = daylightObject->AddComponent<MultipleRemaining>();
        daylight->remainingMax = 1440;
        daylight->remainingCount = 1100;
        daylightObject->AddComponent<TarnwickGame::DaylightModifier>();
        for (int i = 0; i < 50; ++i) {
            auto* object = scene->CreateObject("Item " + std::to_string(i), held);
            auto* counter = object->AddComponent<MultipleRemaining>();
            counter->remainingMax = 100;
            counter->remainingCount = 10 + i;
            counter->parentAfterIncrease = held;
            counter->parentAfterLastRemainingUsed = empty;
            counter->NotifyAfterIncreaseFromZeroToMore = true;
            counter->NotifyAfterIncreaseFromZeroToMoreEvent = "ItemArrived";
            counter->notifyAfterUsesLastOne = true;
            counter->notifyAfterUsesLastOneEvent = "ItemUsedUp";
            counter->NotifyAfterParentUpdate = true;
            counter->NotifyAfterParentUpdateEvent = "ItemMoved";
            object->AddComponent<Drain>()->counter = counter;
        }
        clock = scene->CreateObject("Clock")->AddComponent<TarnwickGame::GameTimeTicks>();
        clock->daylightRemaining = daylight;
        context.SetActiveScene(std::move(scene));
        runner.RunFrame();
        clock->ResumeTime();
    }
};

// 180 real seconds at 60 frames a second: the ordinary pace of play.
void BM_GameHourInRealTime(benchmark::State& state) {
    World world;
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        world.runner.RunFrames(60 * 180);
        allocated += allocations.load() - before;
    }
    state.counters["allocations_per_hour"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameHourInRealTime)->Unit(benchmark::kMillisecond);

// An action's hour spent quickly: two frames of 30 minutes.
void BM_GameHourFastForward(benchmark::State& state) {
    World world;
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        world.clock->increaseFastForwardMinutes(60);
        world.runner.RunFrames(2);
        allocated += allocations.load() - before;
    }
    state.counters["allocations_per_hour"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameHourFastForward)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
