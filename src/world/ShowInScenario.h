#pragma once
// Shows an object only in one scenario: the wilderness's own encounters, which wait disabled in
// the other three.
#include "world/ShowByCurrentLocation.h"

namespace TarnwickGame {

class Scenario;

class ShowInScenario : public ShowByCurrentLocation {
public:
    Scenario* scenario = nullptr;

    static void Reflect(Engine::TypeInfo<ShowInScenario>& type);

protected:
    bool ShownAt(const MoveToLocationHandler& handler) override;
};

}  // namespace TarnwickGame
