#pragma once
// On "AnimalIsApproaching": the first animal among the tracks found shows its approach panel.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class AnimalApproaches : public Engine::Component {
public:
    Engine::SceneObject* FoundAnimalTracks = nullptr;

    static void Reflect(Engine::TypeInfo<AnimalApproaches>& type);

private:
    void OnAnimalIsApproaching();
};

}  // namespace TarnwickGame
