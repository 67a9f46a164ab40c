#pragma once
// The track picture of an animal kind, and whether the kind leaves tracks at all (a bird does not).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class TrackAnimal : public Engine::Component {
public:
    Engine::SceneObject* animalTrackGO = nullptr;
    bool leavesTracks = true;

    static void Reflect(Engine::TypeInfo<TrackAnimal>& type);

    bool GetHasTrack() const { return leavesTracks; }
    void ShowAnimalTrackImage();
    void HideAnimalTrackImage();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
