#pragma once
// Keeps the timeline with the slot's saved game, in a file of its own beside the game's three
// ("p1_timeline.dat"), so that they stay as they are. It writes whenever the game is saved (it
// sees the controller's save begin, and the application's pause and quit, which save at once),
// and when the game ends; a continued game reads it back and its recorder goes on from it.
//
// The timeline is worth far less than the game: a missing, damaged or foreign file gives an
// empty timeline and a warning in the log, and the game goes on as if nothing were amiss. A
// failed write is logged and tried again at the next save.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "outcomes/Timeline.h"

namespace Engine {
class DataFolder;
class Log;
}  // namespace Engine

namespace TarnwickGame {

class GameStateHandler;
class TimelineRecorder;

class TimelineFile : public Engine::Component {
public:
    GameStateHandler* gameState = nullptr;
    TimelineRecorder* recorder = nullptr;

    static void Reflect(Engine::TypeInfo<TimelineFile>& type);

    // "p2_timeline.dat"
    static std::string FileNameOf(int slot);
    // The timeline in the file, or nothing (and a warning naming the file) when it is missing or
    // cannot be read.
    static std::optional<Timeline> Read(const Engine::DataFolder& folder, const std::string& name,
                                        Engine::Log& log);

    // Writes the recorder's timeline into the current slot's file now.
    void Write();

protected:
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnCompletedScenarioSetup();
    void OnGameOver() { Write(); }
    bool GameIsUnderWay() const;
    std::optional<std::string> CurrentFileName() const;

    bool sawSaving_ = false;
};

}  // namespace TarnwickGame
