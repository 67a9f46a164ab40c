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
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();

    MultipleRemaining* remaining = nullptr;
    std::string listenedName;  // the name listened to, so a later edit of eventName still unhooks
};

}  // namespace TarnwickGame
