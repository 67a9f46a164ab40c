#pragma once
// Gives a map tile one of its pictures at random, once.
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class TerrainTileGenerator : public Engine::Component {
public:
    std::vector<Engine::SpriteRef> image;

    static void Reflect(Engine::TypeInfo<TerrainTileGenerator>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
