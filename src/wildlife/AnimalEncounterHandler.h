#pragma once
// The hunt as the player lives it: look for tracks at the current location, follow them, and
// then, with an animal described before them and the reaction bar running, choose in time
// between getting closer, striking, throwing, harvesting a dead animal, waiting or leaving.
// Drives the hunt screen's two pages and hands every outcome to the action screen.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class AIDirector;
class CutSceneHandler;
class GameTimeTicks;
class GenericActionHandler;
class HuntAnimal;
class HuntingHandler;
class LightsourceHandler;
class MoveToLocationHandler;
class MultipleRemaining;
class ScentMaskHandler;
class Weapon;

class AnimalEncounterHandler : public Engine::Component {
public:
    static constexpr int ODDS_OF_FINDING_TRACKS = 20;
    static constexpr int ODDS_OF_BEING_NOTICED = 90;
    static constexpr int LOOKING_MINUTES = 30;
    static constexpr int FOLLOWING_MINUTES = 30;
    static constexpr int CLOSING_IN_FROM_AFAR_MINUTES = 30;
    static constexpr int CLOSING_IN_MINUTES = 3;
    static constexpr int STRIKE_MINUTES = 1;
    static constexpr int HARVEST_MINUTES = 60;
    static constexpr int HARVEST_BABY_MINUTES = 30;
    static constexpr int LEAVING_MINUTES = 30;
    static constexpr int TIME_OVER_MINUTES = 15;
    static constexpr float REACT_AFTER_SECONDS = 2.4f;
    static constexpr float TRACKING_EVENT_AFTER_SECONDS = 2.5f;

    MoveToLocationHandler* locationHandler = nullptr;
    CutSceneHandler* cutsceneHandler = nullptr;
    GameTimeTicks* gametime = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;
    AIDirector* aiDirector = nullptr;
    MultipleRemaining* trackingAttemptsRemaining = nullptr;
    Engine::SceneObject* animalsNearTheCampsiteContainer = nullptr;
    MultipleRemaining* rain = nullptr;
    ScentMaskHandler* scentMaskHandler = nullptr;
    LightsourceHandler* lightSourceHandler = nullptr;
    HuntingHandler* huntingHandler = nullptr;
    Engine::SceneObject* GetCloserGO = nullptr;
    Engine::SceneObject* HarvestGO = nullptr;
    Engine::SceneObject* StrikeAttackGO = nullptr;
    Engine::SceneObject* RangedAttackGO = nullptr;
    Engine::SceneObject* mainContainerGO = nullptr;
    Engine::SceneObject* tracksOnGroundScreenGO = nullptr;
    Engine::SceneObject* animalCloseScreenGO = nullptr;
    std::vector<std::string> cheering;
    Engine::Text* tracksInformation = nullptr;
    Engine::Text* combatScreenText = nullptr;
    Engine::SoundRef movementClip;
    // Fresh tracks that populating left at this place are easier to find than a chance look.
    int oddsOfFindingFreshTracks = ODDS_OF_FINDING_TRACKS;

    static void Reflect(Engine::TypeInfo<AnimalEncounterHandler>& type);

    // Bound to the hunt buttons.
    void LookForTracks();
    void FollowTracks();
    void LeaveAreaWithoutTracking();
    void GetCloserToAnimal();
    void StrikeCloseAnimal();
    void RangedAttackOnCloseAnimal();
    void Harvest();
    void WaitCloseToAnimal();
    void LeaveAreaWhenCloseToAnimal();

    void EndEncounter();
    void LeaveArea() { EndEncounter(); }
    void GenerateHuntingAnimal();
    void GenerateAnimalBehavior();
    void FoundTracks();
    void NoTracksFound();
    void EncounteredAnimalWithoutTracks();
    void ShowTracksInformationText();
    void ShowAnimalCloseInformationText();
    void UpdateAvailableHuntingOptions();
    std::string GetAnimalDescriptionWhenEncountering() const;
    std::string GetAnimalDescriptionWhenFollowingTracks() const;
    std::string GetRandomCheeringText();
    int GetPlayerModifier() const { return 0; }
    void InitAnimalTracksOfAllAnimals();
    void HideAnimalTracks();

    HuntAnimal* GetAnimalWhoLeftTracks() const { return animalWhoLeftTracks; }

protected:
    void Awake() override;

private:
    void OnAnimalEncounterReactionTimeOver();
    void ShowScreen(const std::string& title, const std::string& result, int minutes);
    void ShowHuntScreen(bool tracksPage, bool closePage);
    // The kill: the animal is dead, its products given, and its tracks here one fewer.
    void KillAnimal();
    // After a use, the weapon may break; the sentence that says so, or nothing.
    std::string MaybeBreak(Weapon* weapon);
    // A healthy animal that was not killed may turn on the survivor; the sentence, or nothing.
    std::string MaybeAttack();
    std::string AgeAndName() const;
    std::string Refusal() const;

    HuntAnimal* animalWhoLeftTracks = nullptr;
    std::vector<HuntAnimal*> huntAnimals;
    Engine::EventId reactedOnTimeId;
};

}  // namespace TarnwickGame
