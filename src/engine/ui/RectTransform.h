#pragma once
// Where a piece of the interface sits: anchors (a share of the parent's rectangle, 0..1 from the
// top left), a pivot (the point of this rectangle that the position places), a size added to the
// anchored span, and a position of the pivot relative to the anchors. Without a RectTransform
// parent the parent rectangle is the whole canvas.
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vector2.h"

namespace Engine {

class RectTransform : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    // Degrees about the axis out of the screen, counter-clockwise, around the pivot.
    float rotation = 0;

    static void Reflect(TypeInfo<RectTransform>& type);

    // The rectangle of the nearest RectTransform above, or the canvas.
    Rect ParentRect() const;
    // This rectangle on the canvas.
    Rect WorldRect() const;
    // This rectangle given the rectangle of its parent.
    Rect RectIn(const Rect& parent) const;
    // The size that results in the parent now.
    Vector2 Size() const;

    // Sets the size with the anchors as they are (a bar's width, a panel's height).
    void SetSize(float width, float height);
    void SetWidth(float width);
    void SetHeight(float height);
    // Stretches over the whole parent rectangle.
    void Stretch();
    // Places this rectangle at a canvas rectangle, whatever its parent, keeping anchors and pivot.
    void SetWorldRect(const Rect& rect);

    static RectTransform* Of(const SceneObject* object);

protected:
    void OnParentChanged(SceneObject* oldParent, bool keepWorldPlacement) override;
};

}  // namespace Engine
