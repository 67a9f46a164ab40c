#pragma once
// A board of tracks that a "FoundTracks" event fills: the first track whose odds come up is shown
// (or the default one when none does), then the survivor's hand beside it.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class AnimalTrackHandler;
class MultipleRemaining;

class AnimalTracksHandler : public Engine::Component {
public:
    MultipleRemaining* isRaining = nullptr;
    std::vector<AnimalTrackHandler*> animalTracks;
    Engine::SceneObject* humanHandGoToShow = nullptr;
    AnimalTrackHandler* defaultAnimalTrackToFindIfNoOther = nullptr;

    static void Reflect(Engine::TypeInfo<AnimalTracksHandler>& type);

    MultipleRemaining* GetTrackOfAnimalThatApproaches() const;
    void GenerateTracks() {}

private:
    void OnFoundTracks();
};

}  // namespace TarnwickGame
