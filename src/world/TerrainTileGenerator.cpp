/*
 * Draws one sprite in Awake and puts it on the required image; an empty list throws an error
 * naming the object.
 */
#include "world/TerrainTileGenerator.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

void TerrainTileGenerator::Reflect(Engine::TypeInfo<TerrainTileGenerator>& type) {
    type.Field("image", &TerrainTileGenerator::image);
}

void TerrainTileGenerator::Awake() {
    auto* picture = RequireComponent<Engine::Image>("an image");
    if (image.empty()) {
        throw Engine::Error(Object().Name() + " has no pictures to choose from");
    }
    // Drawn before the image check, so the random generator is called even when there is no image.
    const auto pick = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(image.size())));
    if (picture) {
        picture->SetSprite(image[pick]);
    }
}

}  // namespace TarnwickGame
