#pragma once
// Builds the strip of map tiles once: a mountain first, then each next tile chosen by the one
// before it, with no more than two mountains and one frozen lake in a row of the counted ones.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MapTile;

class MapGenerator : public Engine::Component {
public:
    std::vector<Engine::SceneObject*> terrainTypes;
    Engine::SceneObject* mountainTerrain = nullptr;
    Engine::SceneObject* maptilesParent = nullptr;
    int totalAmountOfMaptiles = 40;
    Engine::SceneObject* currentLocation = nullptr;
    Engine::SceneObject* previousMapTile = nullptr;
    int currentAmountOfMountains = 0;
    int currentAmountOfFrozenLakes = 0;

    static void Reflect(Engine::TypeInfo<MapGenerator>& type);

    // The template of the next tile after previousMapTile.
    MapTile* GenerateNextTile();

protected:
    void Awake() override;

private:
    Engine::SceneObject* PlaceCopy(const Engine::SceneObject& tileTemplate);
};

}  // namespace TarnwickGame
