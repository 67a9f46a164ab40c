#pragma once
// On the main menu, when the current slot's saved game cannot be loaded (damaged, of two
// moments, or not a save at all): a button that offers the newest backup of the slot that loads,
// and restores it when pressed. The slot's own files are moved aside, never deleted.
#include <optional>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "gamestate/SaveRestore.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class GameStateHandler;

class OfferSaveRestore : public Engine::Component {
public:
    GameStateHandler* gamestate = nullptr;  // the main menu's instance, which reads the slot
    Engine::SceneObject* restoreButton = nullptr;
    Engine::Text* buttonLabel = nullptr;

    static void Reflect(Engine::TypeInfo<OfferSaveRestore>& type);

    void UpdateOffer();
    void Restore();
    bool IsOffering() const { return offer.has_value(); }

protected:
    void Awake() override;

private:
    std::optional<RestoreOffer> offer;
    int offeredSlot = 0;
};

}  // namespace TarnwickGame
