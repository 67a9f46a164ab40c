#include "camp/ActionScreenLookup.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

GenericActionHandler* FindActionScreen(const Engine::Component& self, GenericActionHandler* set) {
    if (set) {
        return set;
    }
    Engine::SceneObject* tagged = self.Object().GetScene().FindWithTag(ACTION_SCREEN_TAG);
    return tagged ? tagged->GetComponent<GenericActionHandler>() : nullptr;
}

GenericActionHandler& ActionScreen(const Engine::Component& self, GenericActionHandler* found) {
    if (!found) {
        throw Engine::Error(self.Object().Path() + " found no action screen tagged " +
                            ACTION_SCREEN_TAG);
    }
    return *found;
}

}  // namespace TarnwickGame
