#pragma once
// A tile template of the map strip: its terrain and which tiles may follow it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MapTile : public Engine::Component {
public:
    static constexpr const char* TERRAIN_MOUNTAINS = "Mountains";
    static constexpr const char* TERRAIN_LAKE = "Lake";
    static constexpr int TRIES = 3;

    std::string terrainType;
    std::vector<MapTile*> possibleNextTerrain;
    MapTile* defaultNextTerrain = nullptr;
    bool removeMountains = false;
    bool removeLakes = false;

    static void Reflect(Engine::TypeInfo<MapTile>& type);

    // The template of the tile after this one.
    MapTile* getNextTerrain();

private:
    bool IsBanned(const MapTile& candidate) const;
};

}  // namespace TarnwickGame
