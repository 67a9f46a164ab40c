#include "core/KnifeHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void KnifeHandler::Reflect(Engine::TypeInfo<KnifeHandler>& type) {
    type.Field("axe", &KnifeHandler::axe).Required();
    type.Field("outdoorKnife", &KnifeHandler::outdoorKnife).Required();
}

// Compared with 0 for inequality: a count restored below zero still answers as held.
bool KnifeHandler::HasQualityKnife() const {
    return outdoorKnife && outdoorKnife->GetRemainingCount() != 0;
}

bool KnifeHandler::HasAxe() const {
    return axe && axe->GetRemainingCount() != 0;
}

}  // namespace TarnwickGame
