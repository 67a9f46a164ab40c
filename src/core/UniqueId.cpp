/*
 * Lets an empty id pass at Awake and refuses it only when it is read; IsEmpty lets a caller test
 * first.
 */
#include "core/UniqueId.h"

#include "engine/Error.h"

namespace TarnwickGame {

void UniqueId::Reflect(Engine::TypeInfo<UniqueId>& type) {
    type.Field("uniqueId", &UniqueId::uniqueId);
    type.Field("generatedId", &UniqueId::generatedId);
}

const std::string& UniqueId::GetId() const {
    if (uniqueId.empty()) {
        throw Engine::Error(Name() + " has an empty unique id");
    }
    return uniqueId;
}

}  // namespace TarnwickGame
