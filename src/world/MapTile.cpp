/*
 * Picks the tile to follow this one by random tries over possibleNextTerrain, passing over the
 * terrains that the map generator has banned through the two flags.
 */
#include "world/MapTile.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void MapTile::Reflect(Engine::TypeInfo<MapTile>& type) {
    type.Field("terrainType", &MapTile::terrainType);
    type.Field("possibleNextTerrain", &MapTile::possibleNextTerrain);
    type.Field("defaultNextTerrain", &MapTile::defaultNextTerrain);
    type.Field("removeMountains", &MapTile::removeMountains);
    type.Field("removeLakes", &MapTile::removeLakes);
}

bool MapTile::IsBanned(const MapTile& candidate) const {
    return (removeMountains && candidate.terrainType == TERRAIN_MOUNTAINS) ||
           (removeLakes && candidate.terrainType == TERRAIN_LAKE);
}

// Empty and banned entries use up a try. With one banned tile among three, all three tries fail
// once in 27 times, and defaultNextTerrain is returned although an allowed tile was listed. A tile
// listed twice is drawn twice as often.
MapTile* MapTile::getNextTerrain() {
    if (possibleNextTerrain.empty()) {
        throw Engine::Error(Object().Name() + " has no possibleNextTerrain to follow it");
    }
    const int count = static_cast<int>(possibleNextTerrain.size());
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        MapTile* candidate = possibleNextTerrain[static_cast<std::size_t>(Rng().Range(0, count))];
        if (candidate && !IsBanned(*candidate)) {
            return candidate;
        }
    }
    if (!defaultNextTerrain) {
        throw Engine::Error(Object().Name() + " has no defaultNextTerrain to fall back on");
    }
    return defaultNextTerrain;
}

}  // namespace TarnwickGame
