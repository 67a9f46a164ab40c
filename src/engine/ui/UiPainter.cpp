#include "engine/ui/UiPainter.h"

#include <cmath>
#include <numbers>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBlur.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Engine {

// The screen's y grows downwards, so a counter-clockwise turn takes a point right of the centre
// upwards.
Vector2 UiPainter::Placement::Map(Vector2 point) const {
    if (degrees == 0) {
        return Vector2{point.x - from.x + to.x, point.y - from.y + to.y};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float dx = point.x - from.x;
    const float dy = point.y - from.y;
    return Vector2{to.x + dx * c + dy * s, to.y - dx * s + dy * c};
}

void UiPainter::Paint(Context& context) {
    const Rect canvas{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    const Placement straight;
    if (Scene* active = context.ActiveScene()) {
        Visit(active->Root(), canvas, canvas, straight);
    }
    Visit(context.PersistentScene().Root(), canvas, canvas, straight);
}

void UiPainter::Visit(SceneObject& object, const Rect& parent, const Rect& clip,
                      const Placement& placed) {
    if (!object.ActiveSelf()) {
        return;
    }
    auto* transform = object.GetComponent<RectTransform>();
    const Rect layout = transform ? transform->RectIn(parent) : parent;
    Rect rect = layout;
    Placement own = placed;
    if (transform && (placed.degrees != 0 || transform->rotation != 0 ||
                      placed.from.x != placed.to.x || placed.from.y != placed.to.y)) {
        // The piece keeps its shape: its pivot goes where the parents' turns take it, and the
        // piece turns about that point by its own and its parents' degrees together.
        const Vector2 pivot{layout.x + transform->Pivot().x * layout.width,
                            layout.y + transform->Pivot().y * layout.height};
        const Vector2 moved = placed.Map(pivot);
        rect.x += moved.x - pivot.x;
        rect.y += moved.y - pivot.y;
        own = Placement{std::fmod(placed.degrees + transform->rotation, 360.0f), pivot, moved};
    }
    const Turn turn{own.degrees, own.to};
    if (transform && clip.width > 0 && clip.height > 0) {
        if (auto* blur = object.GetComponent<ScreenBlur>(); blur && blur->Enabled()) {
            DrawBlur(*blur, rect, clip);
        }
        // Images first, so a label on a button's own object reads on top of it.
        for (const auto& c : object.Components()) {
            if (auto* image = dynamic_cast<Image*>(c.get()); image && image->Enabled()) {
                DrawImage(*image, rect, clip, turn);
            }
        }
        for (const auto& c : object.Components()) {
            if (auto* text = dynamic_cast<Text*>(c.get()); text && text->Enabled()) {
                DrawText(*text, rect, clip, turn);
            }
        }
    }
    const Rect childClip = object.GetComponent<ScrollRect>() ? clip.Intersect(rect) : clip;
    for (const auto& child : object.Children()) {
        Visit(*child, layout, childClip, own);
    }
}

}  // namespace Engine
