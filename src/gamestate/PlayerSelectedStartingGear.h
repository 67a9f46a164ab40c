#pragma once
// One of the player's two starting gear choices. The main menu cycles through the offered
// items with arrow buttons and stores the choice; the survival scene loads it under the same key,
// resolves "random" to one real item and grants it. A choice is known by the scene object name of
// the offered child.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Prefs;
}  // namespace Engine

namespace TarnwickGame {

class PlayerSelectedStartingGear : public Engine::Component {
public:
    static constexpr const char* RANDOM_GEAR_NAME = "随机";
    static constexpr const char* NONE_GEAR_NAME = "无";
    static constexpr const char* PREFS_KEY_PRIMARY_STARTING_GEAR = "player_startgear_one";

    Engine::SceneObject* startingGearTransform = nullptr;
    std::string startingGearName;
    int currentlySelectedStartingGearIndex = 0;
    std::string startingGearPrefsKey = PREFS_KEY_PRIMARY_STARTING_GEAR;

    static void Reflect(Engine::TypeInfo<PlayerSelectedStartingGear>& type);

    void NextStartingGear();
    void PreviousStartingGear();
    void UpdateStartingGearName();
    // Points the arrows at the stored choice when it is still offered, else at the choice at the
    // current index, so that what the boxes show is always what 出发 stores.
    void SelectStoredStartingGear();
    // The offered child the index points at, or null.
    Engine::SceneObject* GetSelectedChoice() const;

    // The main menu's hand-over to the survival scene, through the stored preferences.
    void StoreStartingGear();
    void LoadStartingGear();

    const std::string& GetStartingGearName() const { return startingGearName; }
    void SetStartingGearName(const std::string& name) { startingGearName = name; }

    bool IsRandomGear() const { return startingGearName == RANDOM_GEAR_NAME; }
    bool IsNoneGear() const { return startingGearName == NONE_GEAR_NAME; }
    // Turns a "random" choice into one of the real items; any other choice stays as it is.
    void CheckIfUsingRandomGear();

protected:
    void Awake() override;

private:
    int ChoiceCount() const;
    Engine::Prefs* StoredPreferences() const;
};

}  // namespace TarnwickGame
