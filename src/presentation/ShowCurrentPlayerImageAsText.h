#pragma once
// Names the current player's portrait (male or female) on the settings screen, next to the button
// that switches it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class PlayerProfile;

class ShowCurrentPlayerImageAsText : public Engine::Component {
public:
    static constexpr const char* MALE_TEXT = "当前图像：男性";
    static constexpr const char* FEMALE_TEXT = "当前图像：女性";

    Engine::Text* playerImageText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowCurrentPlayerImageAsText>& type);

    // Without a profile the menus show the male portrait, so the label says so too.
    static const char* TextFor(const PlayerProfile* profile);

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    const char* shownText = nullptr;
};

}  // namespace TarnwickGame
