#pragma once
// What the night's rest screen does (the day and night handler shows it when night falls): it
// offers to sleep until dawn. Sleeping runs the clock forward to the next daybreak and starts the
// night rest bar, whose end brings the sunrise screen; waking closes that screen. A survivor who
// stays up all night still gets the bar (and so the sunrise) once the day begins, so the screen
// never outlasts the night. It sits on an object that stays active, beside the screens it drives.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameTimeTicks;

class SleepThroughNight : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* sleepButtonGO = nullptr;
    Engine::SceneObject* progressbarGO = nullptr;  // carries the night rest bar; hidden until sleep
    Engine::SceneObject* sunriseGO = nullptr;

    static void Reflect(Engine::TypeInfo<SleepThroughNight>& type);

    // Bound to the sleep button.
    void Sleep();
    // Bound to the sunrise screen's button.
    void WakeUp();

    // Minutes of fast-forward still to ask for so that the clock reaches the next daybreak.
    static int MinutesToDaybreak(int daylightCount, int alreadyQueued);

private:
    void OnNightBegins();
    void OnDayBegins();
    void StartBar();

    bool asleep_ = false;
};

}  // namespace TarnwickGame
