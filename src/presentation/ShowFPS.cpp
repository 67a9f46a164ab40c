/*
 * Counts Update calls and, about once per second of real time, moves the count into the number the
 * label shows.
 */
#include "presentation/ShowFPS.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowFPS::Reflect(Engine::TypeInfo<ShowFPS>& type) {
    type.Field("currentFPS", &ShowFPS::currentFPS)
        .Field("fpscount", &ShowFPS::fpscount)
        .Field("nextCheck", &ShowFPS::nextCheck);
}

void ShowFPS::Awake() {
    fpsText = RequireComponent<Engine::Text>("a Text");
    // The clock may already be far past the field's default of 1, so the first deadline is set
    // from now.
    nextCheck = static_cast<float>(Clock().realtimeSinceStartup + 1);
}

void ShowFPS::Update() {
    if (fpsText) {
        fpsText->SetText("FPS: " + std::to_string(currentFPS));
    }
    ++fpscount;
    if (Clock().realtimeSinceStartup > nextCheck) {
        currentFPS = fpscount;
        fpscount = 0;
        nextCheck += 1;
    }
}

}  // namespace TarnwickGame
