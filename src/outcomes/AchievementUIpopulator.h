#pragma once
// The achievement screen's list: one row per achievement of the registry, in its order, from the
// earned or the unearned row template, and the rating line under it. Filled once when the screen
// opens; a change of slot has it filled anew the next time.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class AchievementUIpopulator : public Engine::Component {
public:
    Engine::SceneObject* completedAchievementTemplate = nullptr;
    Engine::SceneObject* notCompletedAchievementTemplate = nullptr;
    Engine::SceneObject* achievementsTransform = nullptr;
    Engine::Text* currentRatingText = nullptr;
    bool isPopulated = false;

    static void Reflect(Engine::TypeInfo<AchievementUIpopulator>& type);

    void Populate();
    // "当前完成挑战 3 (最大额定值为 40)".
    static std::string RatingLine(const std::string& rating, const std::string& maximum);

private:
    void OnChangedPlayer() { isPopulated = false; }
};

}  // namespace TarnwickGame
