#include "world/BackgroundImageHandler.h"

#include "core/GameTimeTicks.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

void BackgroundImageHandler::Reflect(Engine::TypeInfo<BackgroundImageHandler>& type) {
    type.Field("gametime", &BackgroundImageHandler::gametime);
    type.Field("currentBackgroundImage", &BackgroundImageHandler::currentBackgroundImage);
    type.Field("dayColor", &BackgroundImageHandler::dayColor);
    type.Field("nightColor", &BackgroundImageHandler::nightColor);
}

void BackgroundImageHandler::SetCurrentBackgroundImage(Engine::Image* image) {
    currentBackgroundImage = image;
    if (image) {
        image->Object().SetActive(true);
    }
}

void BackgroundImageHandler::Update() {
    if (gametime && currentBackgroundImage) {
        currentBackgroundImage->SetColor(gametime->IsDay() ? dayColor : nightColor);
    }
}

}  // namespace TarnwickGame
