#include "engine/ui/UiPainter.h"

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

void UiPainter::Paint(Context& context) {
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    if (Scene* active = context.ActiveScene()) {
        Visit(active->Root(), canvas, canvas);
    }
    Visit(context.PersistentScene().Root(), canvas, canvas);
}

void UiPainter::Visit(SceneObject& object, const Rect& parent, const Rect& clip) {
    if (!object.ActiveSelf()) {
        return;
    }
    auto* transform = object.GetComponent<RectTransform>();
    const Rect rect = transform ? transform->RectIn(parent) : parent;
    if (transform && clip.width > 0 && clip.height > 0) {
        // Images first, so a label on a button's own object reads on top of it.
        for (const auto& c : object.Components()) {
            if (auto* image = dynamic_cast<Image*>(c.get()); image && image->Enabled()) {
                DrawImage(*image, rect, clip);
            }
        }
        for (const auto& c : object.Components()) {
            if (auto* text = dynamic_cast<Text*>(c.get()); text && text->Enabled()) {
                DrawText(*text, rect, clip);
            }
        }
    }
    const Rect childClip = object.GetComponent<ScrollRect>() ? clip.Intersect(rect) : clip;
    for (const auto& child : object.Children()) {
        Visit(*child, rect, childClip);
    }
}

}  // namespace Engine
