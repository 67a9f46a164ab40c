#pragma once
// Fitting a shelter part made beforehand at the crafting screen: the part is used up and the
// shelter gains a fixed amount in a short while, whatever the light or the survivor's energy,
// since the slow work was done when the part was made. An hour of building from what lies about
// stays as it is; a part only lets the work be done earlier, by the fire, and carried here.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class ShelterPartFitter : public Engine::Component {
public:
    MultipleRemaining* shelterPart = nullptr;
    MultipleRemaining* shelterLevel = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;
    int addsToShelter = 30;
    int fittingTime = 15;
    std::string fittingTitle = "装上庇护所的部件";
    std::string fittedText = "部件装好了。";

    static void Reflect(Engine::TypeInfo<ShelterPartFitter>& type);

    // Bound to the shelter screen's fit button.
    void Fit();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
