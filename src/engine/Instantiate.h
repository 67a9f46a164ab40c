#pragma once
// Copies of a subtree at run time (a trap placed from its template, an item shown in a list).
// Every reflected field is copied; references that point inside the copied subtree are pointed
// at the matching part of the copy, and references outside it are kept. Run-time state that is
// not reflected starts from the component's defaults, as it would after a scene load.
#include <memory>
#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

// The copy goes under parent (the original's parent when null), as its last child and under the
// original's name. Its components are first activated once the copy is whole, if it is active in
// hierarchy. Throws Engine::Error for a component whose type is not registered.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

class Context;
class Scene;

// A copy of a whole scene that has not started, in another context (or the same): the same tree,
// fields and resolved references and calls, pointing into the copy. Objects listed in mapped
// (of the original) are replaced by their copies. Not started, as a scene fresh from the loader.
std::unique_ptr<Scene> CopyScene(const Scene& original, Context& into,
                                 std::vector<SceneObject*>* mapped = nullptr);

}  // namespace Engine
