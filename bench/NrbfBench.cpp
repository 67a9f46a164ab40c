// Writing and reading the counter file of a full saved set (300 counters), in memory: the disk is
// not part of the figure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "gamestate/RemainingSavePacket.h"

namespace {

std::vector<TarnwickGame::RemainingSavePacket> FullSavedSet() {
    std::vector<TarnwickGame::RemainingSavePacket> list;
    for (int i = 0; i < 300; ++i) {
        list.push_back({"Counter_Item_" + std::to_string(i), i * 7 - 50});
    }
    return list;
}

void WriteCounterFile(benchmark::State& state) {
    const auto list = FullSavedSet();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string file = TarnwickGame::RemainingSavePacket::EncodeList(list);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteCounterFile)->Unit(benchmark::kMicrosecond);

void ReadCounterFile(benchmark::State& state) {
    const std::string file = TarnwickGame::RemainingSavePacket::EncodeList(FullSavedSet());
    for (auto _ : state) {
        auto list = TarnwickGame::RemainingSavePacket::DecodeList(file);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(ReadCounterFile)->Unit(benchmark::kMicrosecond);

// The checked object graph alone, without turning it into records: the reader's share of the above.
void ReadCounterDocument(benchmark::State& state) {
    const std::string file = TarnwickGame::RemainingSavePacket::EncodeList(FullSavedSet());
    for (auto _ : state) {
        auto document = Engine::Nrbf::Reader::Read(file);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(ReadCounterDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
