/*
 * Raises EnteredCampsitePage when its bound Enter method is called; it keeps no state of its own.
 */
#include "world/EnteredCampsite.h"

namespace TarnwickGame {

void EnteredCampsite::Reflect(Engine::TypeInfo<EnteredCampsite>& type) {
    type.Method("Enter", &EnteredCampsite::Enter);
    type.Raises("EnteredCampsitePage");
}

void EnteredCampsite::Enter() {
    Bus().Raise("EnteredCampsitePage");
}

}  // namespace TarnwickGame
