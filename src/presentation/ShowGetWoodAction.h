#pragma once
// Offers the wood-gathering action only where the location has wood, decided on every arrival.
#include "world/ShowByCurrentLocation.h"

namespace TarnwickGame {

class ShowGetWoodAction : public ShowByCurrentLocation {
public:
    static void Reflect(Engine::TypeInfo<ShowGetWoodAction>& type);

protected:
    bool ShownAt(const MoveToLocationHandler& location) override;
};

}  // namespace TarnwickGame
