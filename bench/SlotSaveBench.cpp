// Saving and loading a slot's three files (game state, counters, next locations) of a new game in
// its survival scene: through the game state controller's own save (the three files taken in as
// one set with its manifest and the slot's backup) and readers into a data
// folder under the system's temporary folder, and the encoding and decoding of the same three
// files alone, without the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/AppOptions.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/RemainingSavePacket.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/Version.h"
#include "sim/SimScreen.h"

namespace {

namespace fs = std::filesystem;
using TarnwickGame::GameStateHandler;
using TarnwickGame::SaveDataInitializer;

// A new game in play, with what saving and loading its slot needs.
class Game : public BenchGame {
public:
    Game() : BenchGame("tarnwick-bench-slot", 11) {}

    // Returns what went wrong, or nothing when the game is in play with both paths on offer.
    std::string Start() {
        if (std::string problem = BenchGame::Start(); !problem.empty()) {
            return problem;
        }
        if (!handler->saveDataHandler) {
            return "the game state controller has no saved set";
        }
        return ErrorsLogged("set up");
    }

    std::string ErrorsLogged(const char* when) const {
        const int errors = context->Logger().Count(Engine::LogLevel::Error);
        return errors > 0 ? std::to_string(errors) + " errors were logged during " + when
                          : std::string();
    }

    // The whole save as one set: the three files, the manifest, the backup of the slot.
    void SaveSlot() {
        handler->SaveGameStateNow();
        if (!handler->GetLastSaveFailure().empty()) {
            throw std::runtime_error(handler->GetLastSaveFailure());
        }
    }

    bool LoadSlot() {
        return handler->LoadGameStateDataFromFile() &&
               handler->LoadMultipleRemainingDataFromFile() &&
               handler->LoadNextLocationsDataFromFile();
    }

    std::string FileName(const char* packet) const { return handler->GetSaveFileName(packet); }
    std::optional<std::string> ReadFile(const char* packet) const {
        return context->Service<Engine::DataFolder>()->Read(FileName(packet));
    }

    // The counter records as the controller's writer gathers them from the saved set.
    std::vector<TarnwickGame::RemainingSavePacket> CounterRecords() const {
        std::vector<TarnwickGame::RemainingSavePacket> records;
        for (TarnwickGame::MultipleRemaining* counter : handler->saveDataHandler->saveDataArray) {
            if (counter) {
                records.push_back({counter->GetUniqueId(), counter->GetRemainingCount()});
            }
        }
        return records;
    }
};

// The three files of the slot after one save, or what went wrong.
struct SlotFiles {
    std::string state, counters, next;
    std::string problem;
};

SlotFiles SaveOnce(Game& game) {
    SlotFiles files;
    try {
        game.SaveSlot();
    } catch (const std::exception& error) {
        files.problem = std::string("the slot cannot be saved: ") + error.what();
        return files;
    }
    auto state = game.ReadFile(SaveDataInitializer::FILENAME_GAME_STATE);
    auto counters = game.ReadFile(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING);
    auto next = game.ReadFile(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION);
    if (!state || !counters || !next) {
        files.problem = "a save did not leave all three files of the slot";
        return files;
    }
    files.state = std::move(*state);
    files.counters = std::move(*counters);
    files.next = std::move(*next);
    return files;
}

// The game started and saved once, as every benchmark here begins.
SlotFiles StartAndSaveOnce(Game& game) {
    if (std::string problem = game.Start(); !problem.empty()) {
        SlotFiles files;
        files.problem = std::move(problem);
        return files;
    }
    return SaveOnce(game);
}

void SetBytes(benchmark::State& state, const SlotFiles& files) {
    const auto bytes = files.state.size() + files.counters.size() + files.next.size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void SaveSlotToDisk(benchmark::State& state) {
    Game game;
    const SlotFiles files = StartAndSaveOnce(game);
    if (!files.problem.empty()) {
        state.SkipWithError(files.problem.c_str());
        return;
    }
    for (auto _ : state) {
        game.SaveSlot();
    }
    SetBytes(state, files);
    state.counters["counters"] = static_cast<double>(game.CounterRecords().size());
    if (const std::string problem = game.ErrorsLogged("saving"); !problem.empty()) {
        state.SkipWithError(problem.c_str());
    }
}
// Wall time: the writes wait for the disk, which the process's CPU time does not show.
BENCHMARK(SaveSlotToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LoadSlotFromDisk(benchmark::State& state) {
    Game game;
    const SlotFiles files = StartAndSaveOnce(game);
    if (!files.problem.empty()) {
        state.SkipWithError(files.problem.c_str());
        return;
    }
    for (auto _ : state) {
        if (!game.LoadSlot()) {
            state.SkipWithError("the saved slot does not load");
            return;
        }
    }
    SetBytes(state, files);
    // Loading must give back the game that was saved.
    if (SaveOnce(game).state != files.state) {
        state.SkipWithError("the loaded game saves a different game state");
    } else if (const std::string problem = game.ErrorsLogged("loading"); !problem.empty()) {
        state.SkipWithError(problem.c_str());
    }
}
BENCHMARK(LoadSlotFromDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The records made from the game and encoded, as the writers do, with nothing written.
void EncodeSlot(benchmark::State& state) {
    Game game;
    const SlotFiles files = StartAndSaveOnce(game);
    if (!files.problem.empty()) {
        state.SkipWithError(files.problem.c_str());
        return;
    }
    const auto next = TarnwickGame::NextLocationSavePacket::Decode(files.next);
    for (auto _ : state) {
        std::string stateFile = game.handler->MakeGameStatePacket().Encode();
        std::string counterFile =
            TarnwickGame::RemainingSavePacket::EncodeList(game.CounterRecords());
        std::string nextFile = next.Encode();
        benchmark::DoNotOptimize(stateFile);
        benchmark::DoNotOptimize(counterFile);
        benchmark::DoNotOptimize(nextFile);
    }
    SetBytes(state, files);
}
BENCHMARK(EncodeSlot)->Unit(benchmark::kMicrosecond);

// The three files of a saved slot read back into records, with nothing read from disk.
void DecodeSlot(benchmark::State& state) {
    Game game;
    const SlotFiles files = StartAndSaveOnce(game);
    if (!files.problem.empty()) {
        state.SkipWithError(files.problem.c_str());
        return;
    }
    for (auto _ : state) {
        auto gameState = TarnwickGame::GameStatePacket::Decode(files.state);
        auto counters = TarnwickGame::RemainingSavePacket::DecodeList(files.counters);
        auto next = TarnwickGame::NextLocationSavePacket::Decode(files.next);
        benchmark::DoNotOptimize(gameState);
        benchmark::DoNotOptimize(counters);
        benchmark::DoNotOptimize(next);
    }
    SetBytes(state, files);
}
BENCHMARK(DecodeSlot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
