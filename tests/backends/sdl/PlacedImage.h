#pragma once
// An image at a world rect of the reference canvas (1080 x 1920), on a new object of a test
// scene: what the painter tests draw.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace SdlTests {

inline Engine::Image* PlaceImage(TestSupport::TestScene& scene, const std::string& path,
                                 const Engine::Rect& rect) {
    auto* object = scene.Object(path);
    auto* transform = object->AddComponent<Engine::RectTransform>();
    transform->SetAnchorMin(Engine::Vector2{0, 0});
    transform->SetAnchorMax(Engine::Vector2{0, 0});
    transform->SetPivot(Engine::Vector2{0.5f, 0.5f});
    transform->SetSizeDelta(Engine::Vector2{rect.width, rect.height});
    transform->SetWorldRect(rect);
    return object->AddComponent<Engine::Image>();
}

}  // namespace SdlTests
