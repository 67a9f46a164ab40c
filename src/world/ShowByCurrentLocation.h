#pragma once
// Shows an object (a button, mostly) only where the current location offers something, decided
// again each time a location has been populated. Each member says what the location must offer.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;

class ShowByCurrentLocation : public Engine::Component {
public:
    Engine::SceneObject* go = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowByCurrentLocation>& type);

protected:
    virtual bool ShownAt(const MoveToLocationHandler& location) = 0;

private:
    void OnCompletedPopulatingCurrentLocation();
};

}  // namespace TarnwickGame
