#pragma once
// The set-up of a game for its controller when the survival scene opens: a new game from the
// choices the main menu left in the stored preferences, or a saved game from the save files, in
// the order of steps that other parts of the game rely on; then the clock starts. Each step can
// also run alone. Holds nothing of its own.
#include <string>

namespace TarnwickGame {

class GameStateHandler;

class GameSetup {
public:
    explicit GameSetup(GameStateHandler& handler) : handler_(handler) {}

    void CheckIfNewGame();
    void NewScenario();
    void LoadScenario();
    void SetupDifficulty();
    void SetupScenario();
    void SetupPrimaryStartingGear();
    void SetupSecondaryStartingGear();
    void SetupPlayerSelectedStartingGear();
    void SetupAIDirector();
    void SetupRemainingCount();
    void SetupInventory();
    void SetupCrafting();
    void SetupAreaMap();
    void SetupShelter();
    void ShowIntroScreen();
    void HideIntroScreen();
    void PlayIntro();
    void AfterScenarioSetup();
    void PopulateLocationAfterLoadGame();
    void IncreaseRemainingStartingGear(const std::string& name);

private:
    GameStateHandler& handler_;
};

}  // namespace TarnwickGame
