#pragma once
// The main menu's choice buttons. The menu hands its choices to the survival scene only through
// the stored preferences, which the game state controller reads when that scene opens.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class NewGameOrLoadGameHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<NewGameOrLoadGameHandler>& type);

    void HitMainMenuButtonNewGameCampingTrip() { NewGame(1001); }
    void HitMainMenuButtonNewGameLostWoods() { NewGame(1002); }
    void HitMainMenuButtonNewGameMountain() { NewGame(1003); }
    void HitMainMenuButtonNewGameSwamp() { NewGame(1004); }
    void SelectDifficultyLevel01Camper() { Difficulty(10); }
    void SelectDifficultyLevel02Survivor() { Difficulty(20); }
    void SelectDifficultyLevel03Extreme() { Difficulty(30); }
    void HitMainMenuButtonContinue();

    // Shared with the second continue binding.
    static void StoreContinueChoice(Engine::Component& from);

private:
    void NewGame(int scenarioId);
    void Difficulty(int level);
};

}  // namespace TarnwickGame
