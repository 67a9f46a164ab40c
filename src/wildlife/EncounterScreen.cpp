/*
 * Closes the encounter panel by deactivating the object it sits on.
 */
#include "wildlife/EncounterScreen.h"

#include "engine/SceneObject.h"

namespace TarnwickGame {

void EncounterScreen::Close() {
    Object().SetActive(false);
}

}  // namespace TarnwickGame
