#pragma once
// The shelter a location offers, by its flags: a wreck or car to crawl into (nothing to build, its
// picture only), else a platform above wet ground, else a lean-to; each kind with its build
// control and its picture on the location art. Asked again at every arrival and at set-up.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;
class MultipleRemaining;

class ShelterHandler : public Engine::Component {
public:
    MoveToLocationHandler* locationHandler = nullptr;
    MultipleRemaining* shelterLevel = nullptr;
    Engine::SceneObject* leanToGO = nullptr;
    Engine::SceneObject* leanToImage = nullptr;
    Engine::SceneObject* platformGO = nullptr;
    Engine::SceneObject* platformImage = nullptr;
    Engine::SceneObject* carShelterImage = nullptr;

    static void Reflect(Engine::TypeInfo<ShelterHandler>& type);

    void GenerateLocationShelterOptions();
    bool HasShelter() const;

private:
    static void Show(Engine::SceneObject* object, bool shown);
};

}  // namespace TarnwickGame
