/*
 * Lays out a strip of map tiles under maptilesParent when the component wakes. Awake places a copy
 * of the mountain template, and GenerateNextTile then asks the last placed tile for the template
 * to follow. previousMapTile links the two, so it has to move on after each copy.
 */
#include "world/MapGenerator.h"

#include "engine/Error.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "world/MapTile.h"

namespace TarnwickGame {

void MapGenerator::Reflect(Engine::TypeInfo<MapGenerator>& type) {
    type.Field("terrainTypes", &MapGenerator::terrainTypes);
    type.Field("mountainTerrain", &MapGenerator::mountainTerrain).Required();
    type.Field("maptilesParent", &MapGenerator::maptilesParent).Required();
    type.Field("totalAmountOfMaptiles", &MapGenerator::totalAmountOfMaptiles);
    type.Field("currentLocation", &MapGenerator::currentLocation);
    type.Field("previousMapTile", &MapGenerator::previousMapTile);
    type.Field("currentAmountOfMountains", &MapGenerator::currentAmountOfMountains);
    type.Field("currentAmountOfFrozenLakes", &MapGenerator::currentAmountOfFrozenLakes);
}

// With totalAmountOfMaptiles at 40 the strip has 41 tiles, as the opening mountain comes on top.
// That mountain is not added to currentAmountOfMountains.
void MapGenerator::Awake() {
    previousMapTile = PlaceCopy(*mountainTerrain);
    for (int i = 0; i < totalAmountOfMaptiles; ++i) {
        MapTile* next = GenerateNextTile();
        previousMapTile = PlaceCopy(next->Object());
    }
}

Engine::SceneObject* MapGenerator::PlaceCopy(const Engine::SceneObject& tileTemplate) {
    Engine::SceneObject* copy = Engine::Instantiate(tileTemplate, maptilesParent);
    // Templates are kept hidden; the strip shows its copies.
    copy->SetActive(true);
    return copy;
}

MapTile* MapGenerator::GenerateNextTile() {
    MapTile* previous = previousMapTile ? previousMapTile->GetComponent<MapTile>() : nullptr;
    if (!previous) {
        throw Engine::Error(Object().Name() + ": the last tile of the strip is not a map tile");
    }
    // Both flags are set before the draw because getNextTerrain reads them, and on the previous
    // tile because that is the one that draws.
    if (currentAmountOfMountains == 2) {
        previous->removeMountains = true;
    }
    if (currentAmountOfFrozenLakes == 1) {
        previous->removeLakes = true;
    }
    MapTile* next = previous->getNextTerrain();
    if (next->terrainType == MapTile::TERRAIN_MOUNTAINS) {
        ++currentAmountOfMountains;
    } else if (next->terrainType == MapTile::TERRAIN_LAKE) {
        ++currentAmountOfFrozenLakes;
    }
    return next;
}

}  // namespace TarnwickGame
