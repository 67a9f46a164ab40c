#include "engine/ui/UiLayout.h"

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void UiLayout::Apply(SceneObject& object) {
    if (!object.ActiveSelf()) {
        return;
    }
    for (const auto& child : object.Children()) {
        Apply(*child);
    }
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (auto* group = dynamic_cast<LayoutGroup*>(component.get())) {
            group->Apply();
        } else if (auto* scroll = dynamic_cast<ScrollRect*>(component.get())) {
            scroll->Apply();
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
