#pragma once
// Makes a rain catcher at the campsite out of a trash bag; it fills by itself while it rains.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class RaincatcherBuilder : public Engine::Component {
public:
    int buildingTime = 60;
    MultipleRemaining* raincatcherAtCampsite = nullptr;
    MultipleRemaining* requiresTrashbag = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<RaincatcherBuilder>& type);

    // Bound to the build button.
    void BuildRaincatcher();

protected:
    void Awake() override;

private:
    Engine::AudioSource* sound_ = nullptr;
};

}  // namespace TarnwickGame
