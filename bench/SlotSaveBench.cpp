// Saving and loading a slot's three files (game state, counters, next locations) of a new game in
// its survival scene: through the game state controller's own writers and readers into a data
// folder under the system's temporary folder, and the encoding and decoding of the same three
// files alone, without the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "backends/headless/sim/SimScreen.h"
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

namespace {

namespace fs = std::filesystem;
using TarnwickGame::GameStateHandler;
using TarnwickGame::SaveDataInitializer;

constexpr double STEP = 1.0 / 60;
constexpr int SCENARIO = 1001;
constexpr int DIFFICULTY = 20;

// A new game in play, set up as the game does when it is started with --new-game: the main
// menu's hand-over in the stored preferences, the survival scene loaded, the slot chosen, and the
// frames run past the intro's first line.
class Game {
public:
    Game() : data_(fs::temp_directory_path() / "tarnwick-bench-slot") {
        fs::remove_all(data_);
        fs::create_directories(data_);
        Tarnwick::AppOptions options;
        options.dataDir = data_.string();
        options.contentDir = TARNWICK_CONTENT_DIR;
        options.quiet = true;
        options.seed = 11;
        context = Tarnwick::MakeGameContext(options);
    }
    ~Game() {
        context->UnloadActiveScene();
        context.reset();
        fs::remove_all(data_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Returns what went wrong, or nothing when the game is in play with both paths on offer.
    std::string Start() {
        Engine::Prefs* prefs = context->Service<Engine::Prefs>();
        using TarnwickGame::Version;
        const char* wiped = Version::PREFS_RESETED_SCORES_IN_VERSION;
        if (!prefs->HasKey(wiped) || prefs->GetInt(wiped) < Version::MUST_RESET_SCORE_IN_VERSION) {
            prefs->DeleteAll();
            prefs->SetInt(wiped, Version::VERSION);
        }
        prefs->SetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED, 1);
        prefs->SetInt(GameStateHandler::PREFS_NEW_GAME_SCENARIOID, SCENARIO);
        prefs->SetInt(GameStateHandler::PREFS_STARTING_DIFFICULTY, DIFFICULTY);
        prefs->Save();
        auto& scenes = context->Provide(
            std::make_unique<Engine::SceneManager>(*context, TARNWICK_CONTENT_DIR));
        scenes.LoadScene("survival");
        auto* profile = TarnwickGame::PlayerProfile::Instance(*context);
        if (!profile) {
            return "the survival scene has no player profile";
        }
        profile->InitPlayerId();
        profile->SelectPlayer(profile->GetPlayerId());

        Engine::SimScreen screen(*context);
        Frame();
        for (int frame = 0; frame < 600; ++frame) {
            if (screen.IsClickable("Overlays/CutScene/Panel/Continue")) {
                screen.Click("Overlays/CutScene/Panel/Continue");
                break;
            }
            Frame();
        }
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
        handler = context->ActiveScene()->FindFirst<GameStateHandler>();
        if (!handler || !handler->GetIsGameStatePlaying()) {
            return "the new game is not in play";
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

    void Frame() {
        now_ += STEP;
        context->Frame(now_);
    }

    void SaveSlot() {
        handler->SaveGameStateDataToFile();
        handler->SaveMultipleRemainingDataToFile();
        handler->SaveNextLocationsDataToFile();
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

    std::unique_ptr<Engine::Context> context;
    GameStateHandler* handler = nullptr;

private:
    fs::path data_;
    double now_ = 0;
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

void SetBytes(benchmark::State& state, const SlotFiles& files) {
    const auto bytes = files.state.size() + files.counters.size() + files.next.size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void SaveSlotToDisk(benchmark::State& state) {
    Game game;
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const SlotFiles files = SaveOnce(game);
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
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const SlotFiles files = SaveOnce(game);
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
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const SlotFiles files = SaveOnce(game);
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
    if (const std::string problem = game.Start(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const SlotFiles files = SaveOnce(game);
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
