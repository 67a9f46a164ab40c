#pragma once
// The opening of a new game: the scenario's name and objective on the cut-scene panel, or, for the
// lake scenario, a short scripted drive into the storm.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CutSceneHandler;
class CutSceneAudio;
class Scenario;

class IntroPlayer : public Engine::Component {
public:
    static constexpr int SCENARIO_ID_PIKELAKE = 1001;

    CutSceneHandler* cutSceneHandler = nullptr;
    Engine::SoundRef thundersound;
    Engine::SoundRef carHitpedal;
    Engine::SoundRef openDoor;
    CutSceneAudio* carWipers = nullptr;

    static void Reflect(Engine::TypeInfo<IntroPlayer>& type);

    // The scenario's id, name and objective, as the scenario component holds them.
    void PlayIntro(int scenarioId, const std::string& scenarioName, const std::string& objective);
    void PlayIntro(const Scenario& scenario);
    void PlayPikeLakeIntro();
    void ShowIntroBackImmediately();
    void HideIntroBackImmediately();
};

}  // namespace TarnwickGame
