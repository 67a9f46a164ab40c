#pragma once
// The search helicopter. Once enough days have gone by, and while the survivor has stayed close
// to where the search looks, it may fly over the current place once a day around midday: it can
// only spot the survivor at a place fit for a rescue and only while a signal fire burns, and even
// then the odds follow the level. Each flight plays its scene on the cut-scene panel; the one
// that finds the survivor announces the rescue victory as its lines run out.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class CutSceneHandler;
class GameDifficulty;
class MoveToLocationHandler;
class MultipleRemaining;
class ScenarioHandler;

class RescueHandler : public Engine::Component {
public:
    static constexpr int HELICOPTER_COMES_BELOW = 50;  // of a draw of 0 to 99
    static constexpr int FOUND_BELOW_PREPARED = 100;
    static constexpr int FOUND_BELOW_SURVIVOR = 33;
    static constexpr int FOUND_BELOW_OTHERWISE = 10;
    static constexpr float VICTORY_AFTER_SECONDS = 8;

    MoveToLocationHandler* locationHandler = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;
    MultipleRemaining* helicopterRescueAttemptsDoneInThisLocation = nullptr;
    Engine::SoundRef helicopterFliesByClip;
    Engine::SoundRef helicopterArrivesClip;
    CutSceneHandler* cutsceneHandler = nullptr;
    GameDifficulty* difficulty = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* milesWalked = nullptr;
    MultipleRemaining* fire = nullptr;  // the signal fire: burning while above its low mark
    int maxRescueAttemptsPerLocation = 2;
    bool playerGotNotifiedAboutBadArea = false;

    static void Reflect(Engine::TypeInfo<RescueHandler>& type);

    void CheckForRescue();
    // The scenario's minimum days and a few more drawn by level, anew at each call.
    int GetDaysMustPassBeforeRescueArrives();
    bool GetHasWalkedTooFar() const;

    void RescueSucceeds();
    void RescueFails();
    void RescueFailsNotGoodRescueLocation();

protected:
    void Awake() override;

private:
    bool FireIsBurning() const;
    bool FlightsUsedUp() const;
    int FoundBelow() const;
    // The helicopter's sound and the two lines every flight starts with.
    void BeginFlight(const Engine::SoundRef& clip, bool loop, const std::string& firstLine);
    void EndWithLine(const std::string& line);

    Engine::AudioSource* source = nullptr;
};

}  // namespace TarnwickGame
