/*
 * Binds the three public members to the names under which design-time data can set them.
 */
#include "core/NameAndInformation.h"

namespace TarnwickGame {

void NameAndInformation::Reflect(Engine::TypeInfo<NameAndInformation>& type) {
    type.Field("description", &NameAndInformation::description);
    type.Field("selectClip", &NameAndInformation::selectClip);
    type.Field("canBeThrownAway", &NameAndInformation::canBeThrownAway);
}

}  // namespace TarnwickGame
