#pragma once
// The achievement registry: the achievements of the current slot, one child object each, in the
// order the list and the file keep. One registry lives for the whole run (its object survives
// scene loads). Earning one plays its sound, reports it to the gaming service, announces it for
// the popup and writes the slot's file; the file is also written when the main menu opens. A
// slot with nothing earned never writes, so a damaged file stays as it is until the next unlock.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
class Context;
}  // namespace Engine

namespace TarnwickGame {

class Achievement;
class GamingServiceHandler;

class AchievementHandler : public Engine::Component {
public:
    // Raised (listener optional) with the title of an achievement just earned.
    static constexpr const char* EARNED_EVENT = "EarnedAchievement";
    static constexpr const char* NO_RATING = "?";

    Engine::AudioSource* achievementSound = nullptr;
    GamingServiceHandler* gamingService = nullptr;

    static void Reflect(Engine::TypeInfo<AchievementHandler>& type);

    // The registry of this run, or null before the first scene made it.
    static AchievementHandler* Instance(Engine::Context& context);

    // The achievements of the child objects, in child order; every one unearned.
    void Init();
    void LoadCurrentPlayerAchievements();
    void SaveCurrentPlayerAchievements();
    void CompleteAchievement(Achievement* achievement);
    void NotifyGamingService(Achievement* achievement);

    // The number earned ("?" for none) and the number there are.
    std::string GetSurvivalRating();
    std::string GetMaxSurvivalRating() const;

    Achievement* GetAchievementByUniqueId(const std::string& uniqueId);
    const std::vector<Achievement*>& GetAllAchievements() const { return allAchievements; }
    const std::vector<Achievement*>& GetCompletedAchievements() const {
        return completedAchievements;
    }
    // "p2_achievements.dat": the current slot's file in the data folder; throws Engine::Error
    // when no slot is chosen.
    std::string GetAchievementFileName() const;
    std::string GetAchievementFilePath() const;
    bool GetAchievementFileExists() const;
    void ResetAllAchievements();
    void UpdateCompletedAchievementsList();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChangedPlayer() { LoadCurrentPlayerAchievements(); }

    std::vector<Achievement*> completedAchievements;
    std::vector<Achievement*> allAchievements;
};

}  // namespace TarnwickGame
