#include "camp/ActionScreenLookup.h"

#include <cstdint>

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

GenericActionHandler* FindActionScreen(const Engine::Component& self, GenericActionHandler* set) {
    if (set) {
        return set;
    }
    // A dozen actions of a scene look for the screen as they wake, and each look walks the whole
    // tree: the last answer stands while the same scene of the same context holds the same objects
    // and components (tags are given as objects are made). The services' version tells contexts
    // apart, as no two contexts of the process share one.
    struct Found {
        std::uint64_t context = 0;
        std::uint64_t swaps = 0;
        const Engine::Scene* scene = nullptr;
        std::uint64_t tree = 0;
        GenericActionHandler* screen = nullptr;
    };
    thread_local Found found;
    const Engine::Context& context = self.Ctx();
    const Engine::Scene& scene = self.Object().GetScene();
    if (found.context == context.ServicesVersion() && found.swaps == context.SceneSwaps() &&
        found.scene == &scene && found.tree == scene.TreeVersion()) {
        return found.screen;
    }
    Engine::SceneObject* tagged = scene.FindWithTag(ACTION_SCREEN_TAG);
    found = {context.ServicesVersion(), context.SceneSwaps(), &scene, scene.TreeVersion(),
             tagged ? tagged->GetComponent<GenericActionHandler>() : nullptr};
    return found.screen;
}

GenericActionHandler& ActionScreen(const Engine::Component& self, GenericActionHandler* found) {
    if (!found) {
        throw Engine::Error(self.Object().Path() + " found no action screen tagged " +
                            ACTION_SCREEN_TAG);
    }
    return *found;
}

}  // namespace TarnwickGame
