// Raising an int event on the game's event bus against boost::signals2 with the same handlers,
// with one listener and with ten (about as many as hear "HourPassed").
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <memory>
#include <vector>

#include "engine/EventBus.h"

namespace {

struct Sink {
    int total = 0;
    void OnMinutes(int minutes) { total += minutes; }
};

void RaiseOnBus(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    Engine::EventBus bus;
    std::vector<Sink> sinks(listeners);
    for (auto& sink : sinks) {
        bus.Listen("GameTimeMinutesPassed", &sink, &Sink::OnMinutes);
    }
    const Engine::EventId id = bus.Intern("GameTimeMinutesPassed");
    int minutes = 0;
    for (auto _ : state) {
        bus.Raise(id, ++minutes & 31);
    }
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations());
}

void RaiseOnSignals2(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    boost::signals2::signal<void(int)> signal;
    std::vector<Sink> sinks(listeners);
    for (auto& sink : sinks) {
        signal.connect([&sink](int m) { sink.OnMinutes(m); });
    }
    int minutes = 0;
    for (auto _ : state) {
        signal(++minutes & 31);
    }
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations());
}

// The same raise looked up by name each time, as code that skips interning would do.
void RaiseOnBusByName(benchmark::State& state) {
    Engine::EventBus bus;
    Sink sink;
    bus.Listen("GameTimeMinutesPassed", &sink, &Sink::OnMinutes);
    int minutes = 0;
    for (auto _ : state) {
        bus.Raise("GameTimeMinutesPassed", ++minutes & 31);
    }
    benchmark::DoNotOptimize(sink.total);
}

}  // namespace

BENCHMARK(RaiseOnBus)->Arg(1)->Arg(10);
BENCHMARK(RaiseOnSignals2)->Arg(1)->Arg(10);
BENCHMARK(RaiseOnBusByName);

BENCHMARK_MAIN();
