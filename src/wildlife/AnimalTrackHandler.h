#pragma once
// One track on the track board: its picture and the counter of times it was found, with the
// odds that a look at the ground finds it.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class AnimalTrackHandler : public Engine::Component {
public:
    int chanceOfFindingTracks = 100;
    std::string tracksTitle;
    Engine::SceneObject* trackImageGOToShow = nullptr;

    static void Reflect(Engine::TypeInfo<AnimalTrackHandler>& type);

    MultipleRemaining* GetRemaining() const { return animalTracksRemaining; }
    bool RollDiceIfFoundTracks();
    void FoundThisTrack();
    void DidNotFindThisTrack();

protected:
    void Awake() override;

private:
    MultipleRemaining* animalTracksRemaining = nullptr;
};

}  // namespace TarnwickGame
