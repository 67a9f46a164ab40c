#pragma once
// Which portrait stands for the player online: male unless the player chose female.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleOnlinePlayerPortrait : public Engine::Component {
public:
    std::string settingName = "online_player_portrait_male";
    std::string onText = "MALE";
    std::string offText = "FEMALE";
    Engine::Text* settingText = nullptr;

    static void Reflect(Engine::TypeInfo<ToggleOnlinePlayerPortrait>& type);

    void ToggleSetting();
    bool HasSettingTurnedOn() const;
    void SetSettings(int value);

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace TarnwickGame
