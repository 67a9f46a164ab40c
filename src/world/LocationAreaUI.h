#pragma once
// The card of an area template: title, bonus icons, miles toward safety and hours of walking.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class LocationArea;

class LocationAreaUI : public Engine::Component {
public:
    LocationArea* locationArea = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* extraResources = nullptr;
    Engine::Text* closerToSafety = nullptr;
    Engine::Text* travelTime = nullptr;
    Engine::SceneObject* bonusIconForage = nullptr;
    Engine::SceneObject* bonusIconTraps = nullptr;
    Engine::SceneObject* bonusIconHunt = nullptr;
    Engine::SceneObject* bonusIconFish = nullptr;

    static void Reflect(Engine::TypeInfo<LocationAreaUI>& type);

    void PopulateUI(LocationArea* area);
    LocationArea* GetLocationArea() const { return locationArea; }
};

}  // namespace TarnwickGame
