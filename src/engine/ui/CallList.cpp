/*
 * Logs through the object's context, keeping that dependency out of the template header.
 */
#include "engine/ui/CallList.h"

#include "engine/Context.h"
#include "engine/SceneObject.h"

namespace Engine {

void LogCallFailure(const SceneObject& where, const char* what) {
    where.Ctx().Logger().Error(what, &where);
}

}  // namespace Engine
