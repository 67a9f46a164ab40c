#pragma once
// One playable wilderness: its name and objective, background picture, starting and final
// locations, the groups of locations the survivor travels through, the distances to safety per
// difficulty level, rescue settings and starting conditions. All of it is design-time data;
// the current location itself is held by the travel controller.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace TarnwickGame {

class BackgroundImageHandler;
class InitRemainingOnNewGame;
class MoveToLocationHandler;
class MultipleRemaining;
class ScenarioLocation;

class Scenario : public Engine::Component {
public:
    MoveToLocationHandler* moveToLocationHandler = nullptr;
    int scenarioId = 0;
    std::string scenarioName = "PIKE LAKE CABIN";
    std::string scenarioObjective = "PIKE LAKE CABIN / Catch a fish and get back to home.";
    std::string assessScenarioSituationText;
    int milesToWinOnEasy = 10;
    int milesToWinOnTough = 10;
    int milesToWinOnExtreme = 10;
    int rescueMinimumDays = 20;
    int rescueCanArriveIfMilesWalkedLowerThan = 20;
    Engine::SceneObject* scenarioSpecificStartingConditions = nullptr;
    BackgroundImageHandler* backgroundImageHandler = nullptr;
    Engine::Image* scenarioBackgroundImage = nullptr;
    std::vector<Engine::SceneObject*> craftables;
    ScenarioLocation* startingLocation = nullptr;
    Engine::SceneObject* locationsContainer = nullptr;
    Engine::SceneObject* normalLocationsContainer = nullptr;
    Engine::SceneObject* greatLocationsContainer = nullptr;
    ScenarioLocation* finalLocation = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* nextGreatLocationMiles = nullptr;
    int greatLocationEveryMiles = 20;
    bool easyDifficultyHasAreaMap = true;
    bool showDaysInsteadOfMilesTraveled = false;
    InitRemainingOnNewGame* rain = nullptr;
    InitRemainingOnNewGame* clearskyDays = nullptr;
    InitRemainingOnNewGame* wind = nullptr;
    InitRemainingOnNewGame* temperature = nullptr;
    MultipleRemaining* boots = nullptr;
    InitRemainingOnNewGame* bodyheat = nullptr;
    InitRemainingOnNewGame* hydration = nullptr;
    InitRemainingOnNewGame* energy = nullptr;
    InitRemainingOnNewGame* stamina = nullptr;
    std::vector<InitRemainingOnNewGame*> randomWound;
    std::vector<InitRemainingOnNewGame*> initCamperDifficulty;
    std::vector<InitRemainingOnNewGame*> initSurvivorDifficulty;
    std::vector<InitRemainingOnNewGame*> initExtremeDifficulty;
    // The steps of a walk on this wilderness's ground (moss, mud, rock, water); none leaves the
    // walk to the walking sound's own clip.
    Engine::SoundRef walkSound;

    static void Reflect(Engine::TypeInfo<Scenario>& type);

    bool IsPikeLake() const;
    bool IsCanoeRiver() const;
    bool IsMountains() const;
    bool IsSwamp() const;

    int GetScenarioId() const { return scenarioId; }
    const std::string& GetScenarioName() const { return scenarioName; }
    const std::string& GetScenarioObjectiveText() const { return scenarioObjective; }
    ScenarioLocation* GetFinalLocation() const { return finalLocation; }
    int GetMilesToWinOnEasy() const { return milesToWinOnEasy; }
    int GetMilesToWinOnTough() const { return milesToWinOnTough; }
    int GetMilesToWinOnExtreme() const { return milesToWinOnExtreme; }
    bool GetShowDaysInsteadOfMiles() const { return showDaysInsteadOfMilesTraveled; }
    std::string GetScenarioNameAndoObjectiveText() const;

    // The two-level search of the location groups, ignoring case.
    ScenarioLocation* GetLocationBySceneObjectName(const std::string& name) const;
    bool LocationBySceneObjectNameExists(const std::string& name) const;

    // Location draws for the path generator.
    ScenarioLocation* GetRandomNormalLocation();
    ScenarioLocation* GetRandomAlternativeLocation() const;
    ScenarioLocation* GetRandomGreatLocation();
    bool GreatLocationsStillExist() const;
    int GetPreviousRandomNormalLocationIndex() const { return previousRandomNormalLocationIndex; }
    void SetPreviousRandomNormalLocationIndex(int index) {
        previousRandomNormalLocationIndex = index;
    }

    void InitScenarioSpecificStartingConditions();
    void InitNextGreatLocationMilesOnNewGame();
    void UpdateScenarioBackgroundImage();

    // The travel controller's current location.
    std::string GetCurrentLocationSceneObjectName() const;
    std::string GetCurrentLocationName() const;
    void SetCurrentScenarioLocation(ScenarioLocation* location);
    void InitStartingLocation();

protected:
    void Awake() override;

private:
    MoveToLocationHandler& TravelController() const;
    ScenarioLocation* LocationOfChild(Engine::SceneObject* container, int index,
                                      const char* what) const;

    int previousRandomNormalLocationIndex = 0;
};

}  // namespace TarnwickGame
