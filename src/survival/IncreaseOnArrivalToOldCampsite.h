#pragma once
// Restores much of a shelter when the survivor comes back to a campsite left earlier. Changes the
// shelter counter named in the scene, not a counter of its own.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class IncreaseOnArrivalToOldCampsite : public Engine::Component {
public:
    MultipleRemaining* shelterLevel = nullptr;
    int increaseMin = 80;
    int increaseMax = 100;  // excluded from the draw

    static void Reflect(Engine::TypeInfo<IncreaseOnArrivalToOldCampsite>& type);

private:
    void OnArrivedToOldCampsite();
};

}  // namespace TarnwickGame
