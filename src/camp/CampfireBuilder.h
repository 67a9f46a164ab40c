#pragma once
// Feeding the campfire: one piece of fuel gives it its minutes of burning, at once and without
// the action screen. A dead fire fed this way burns again. The button is offered only while there
// is fuel, so this does not look.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class MultipleRemaining;

class CampfireBuilder : public Engine::Component {
public:
    MultipleRemaining* consumesGear = nullptr;
    MultipleRemaining* campsiteComponentToImprove = nullptr;
    int fuelValue = 20;

    static void Reflect(Engine::TypeInfo<CampfireBuilder>& type);

    void Improve();

protected:
    void Awake() override;

private:
    // These events are raised with a listener required and the builder is, for two of them, the
    // one that answers; the answer itself changes nothing.
    void OnCampEvent() {}

    Engine::AudioSource* sound = nullptr;
};

}  // namespace TarnwickGame
