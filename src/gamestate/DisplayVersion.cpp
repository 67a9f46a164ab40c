/*
 * Copies the version text from the Version component into the Text label when the object awakes,
 * and writes nothing if either is absent.
 */
#include "gamestate/DisplayVersion.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/Version.h"

namespace TarnwickGame {

void DisplayVersion::Awake() {
    auto* label = RequireComponent<Engine::Text>("the version label");
    auto* version = RequireComponent<Version>("the version");
    if (label && version) {
        label->SetText(version->GetVersionText());
    }
}

}  // namespace TarnwickGame
