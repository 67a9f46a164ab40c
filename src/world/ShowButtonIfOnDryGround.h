#pragma once
// A button shown only while the survivor stands on dry ground, following each populating.
#include "world/ShowByCurrentLocation.h"

namespace TarnwickGame {

class ShowButtonIfOnDryGround : public ShowByCurrentLocation {
public:
    static void Reflect(Engine::TypeInfo<ShowButtonIfOnDryGround>& type);

protected:
    bool ShownAt(const MoveToLocationHandler& location) override;
};

}  // namespace TarnwickGame
