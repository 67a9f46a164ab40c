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

    // Degrees about the axis out of the screen, counter-clockwise, around the pivot. Drawn only:
    // the pointer and the layout take the rectangle unturned.
    float rotation = 0;

    static void Reflect(TypeInfo<RectTransform>& type);

    const Vector2& AnchorMin() const { return anchorMin_; }
    const Vector2& AnchorMax() const { return anchorMax_; }
    const Vector2& Pivot() const { return pivot_; }
    const Vector2& AnchoredPosition() const { return anchoredPosition_; }
    const Vector2& SizeDelta() const { return sizeDelta_; }
    // Each setter that changes a value tells the scene its layout changed, so what was laid out
    // and hit-tested before is worked out again (and only then).
    void SetAnchorMin(Vector2 value) { Place(anchorMin_, value); }
    void SetAnchorMax(Vector2 value) { Place(anchorMax_, value); }
    void SetPivot(Vector2 value) { Place(pivot_, value); }
    void SetAnchoredPosition(Vector2 value) { Place(anchoredPosition_, value); }
    void SetSizeDelta(Vector2 value) { Place(sizeDelta_, value); }
    // Anchors and pivot at one point of the parent: the position and size are plain offsets.
    void AnchorAt(Vector2 point);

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

private:
    void Place(Vector2& field, Vector2 value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace Engine
