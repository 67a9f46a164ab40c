#pragma once
// Shows an object, on a named event, while the counter on this scene object has something
// (the wolf tracks by default).
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowIfHasRemainingOnEvent : public Engine::Component {
public:
    std::string eventName = "WolfTrackUpdate";
    Engine::SceneObject* showGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowIfHasRemainingOnEvent>& type);

protected:
    void Awake() override;

private:
    void OnEvent();

    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
