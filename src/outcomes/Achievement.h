#pragma once
// One badge a player earns once per slot, by one unlock event. It is a child of the achievement
// registry, whose child order is the order the list and the file keep; its id is the UniqueId on
// its own object, which the slot's achievement file names.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AchievementHandler;
class UniqueId;

class Achievement : public Engine::Component {
public:
    static constexpr const char* UNSET_SERVICE_ID = "unique_achievement_id";

    bool completed = false;
    std::string unlockEventToListen = "unlockEventName";
    std::string achievementTitle = "Unique Achievement Title eg Bear Master";
    std::string achievementDescription = "Survived a bear attack";
    AchievementHandler* achievementHandler = nullptr;
    std::string achievementIdInGooglePlay = UNSET_SERVICE_ID;
    std::string achievementIdInIos = UNSET_SERVICE_ID;
    std::string achievementIdInSteam = UNSET_SERVICE_ID;

    static void Reflect(Engine::TypeInfo<Achievement>& type);

    // The unlock event's answer: earns it through the registry unless it is earned already.
    void OnAchievementUnlocked();
    void CompleteAchievement() { OnAchievementUnlocked(); }
    bool IsCompleted() const { return completed; }
    bool GetHasBeenAchieved() const { return completed; }
    void SetCompleted() { completed = true; }
    void SetNotCompleted() { completed = false; }
    // Throws Engine::Error when the object has no UniqueId or its id is empty.
    std::string GetUniqueId();

protected:
    void Awake() override;

private:
    void CheckServiceId(const std::string& id, const char* service);

    UniqueId* uniqueId_ = nullptr;
};

}  // namespace TarnwickGame
