#pragma once
// The current save slot and its player's name, as the slot chooser of the main menu shows it.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowCurrentSaveSlotAsText : public Engine::Component {
public:
    Engine::Text* saveSlotInfoText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowCurrentSaveSlotAsText>& type);

    static std::string TextFor(int playerId, const std::string& playerName);

protected:
    void Awake() override;

private:
    void Refresh();
};

}  // namespace TarnwickGame
