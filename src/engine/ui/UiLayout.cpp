/*
 * Runs the layout pass by two routes that meet in the same Apply calls on groups and views: a
 * recursive walk over a scene's objects, or a flat loop over the placers a UiTree has listed. Both
 * place children before their parent and pass over disabled components and inactive objects.
 */
#include "engine/ui/UiLayout.h"

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/UiTree.h"

namespace Engine {

void UiLayout::Apply(SceneObject& object) {
    if (!object.ActiveSelf()) {
        return;
    }
    for (const auto& child : object.Children()) {
        Apply(*child);
    }
    for (const auto& component : object.Components()) {
        const std::uint8_t kind = UiKindOf(*component);
        if (kind == 0 || !component->Enabled()) {
            continue;
        }
        if (kind & UI_LAYOUT_GROUP) {
            static_cast<LayoutGroup*>(component.get())->Apply();
        } else if (kind & UI_SCROLL_RECT) {
            static_cast<ScrollRect*>(component.get())->Apply();
        }
    }
}

void UiLayout::Apply(const UiTree& tree) {
    for (const UiTree::Placer& placer : tree.Placers()) {
        Component& component = *placer.component;
        // The list holds placers of inactive objects too, and a flat loop cannot stop at an
        // inactive parent as the walk does, so the whole chain of ancestors is asked.
        if (!component.Enabled() || !component.Object().ActiveInHierarchy()) {
            continue;
        }
        if (placer.kind & UI_LAYOUT_GROUP) {
            static_cast<LayoutGroup&>(component).Apply();
        } else {
            static_cast<ScrollRect&>(component).Apply();
        }
    }
}

void UiLayout::Apply(Context& context) {
    if (Scene* active = context.ActiveScene()) {
        Apply(active->Root());
    }
    Apply(context.PersistentScene().Root());
}

}  // namespace Engine
