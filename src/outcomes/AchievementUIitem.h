#pragma once
// One row of the achievement list: the achievement's title and description.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class AchievementUIitem : public Engine::Component {
public:
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;

    static void Reflect(Engine::TypeInfo<AchievementUIitem>& type);

    void Fill(const std::string& titleText, const std::string& descriptionText);
};

}  // namespace TarnwickGame
