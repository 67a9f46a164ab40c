#pragma once
// Shows an object only while the survivor is at one given location: each place's own picture.
#include "world/ShowByCurrentLocation.h"

namespace TarnwickGame {

class ScenarioLocation;

class ShowAtLocation : public ShowByCurrentLocation {
public:
    ScenarioLocation* location = nullptr;

    static void Reflect(Engine::TypeInfo<ShowAtLocation>& type);

protected:
    bool ShownAt(const MoveToLocationHandler& handler) override;
};

}  // namespace TarnwickGame
