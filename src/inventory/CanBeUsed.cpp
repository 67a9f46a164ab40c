/*
 * Binds the use button's label and event name to scene data, and logs an item whose event is still
 * the placeholder.
 */
#include "inventory/CanBeUsed.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CanBeUsed::Reflect(Engine::TypeInfo<CanBeUsed>& type) {
    type.Field("useVerb", &CanBeUsed::useVerb)
        .Field("eventToBroadcast", &CanBeUsed::eventToBroadcast)
        .RaisesNamedBy("eventToBroadcast");
}

void CanBeUsed::Awake() {
    // Compares the text, so a scene that spells out the placeholder is caught too.
    if (eventToBroadcast == DEFAULT_EVENT) {
        Logger().Error(Object().Name() + " STILL HAS canBeUsedForSomethingEvent, CHANGE IT!",
                       &Object());
    }
}

}  // namespace TarnwickGame
