#pragma once
// Drawing the interface: the walk over the scenes is the same everywhere (tree order, parents
// under their children, the persistent scene on top, scroll views clipping their content); a
// back end says how an image and a label are put on its surface.
#include "engine/ui/Rect.h"
#include "engine/ui/Vector2.h"

namespace Engine {

class Context;
class SceneObject;
class Image;
class ScreenBlur;
class Text;

// How a piece is turned on the canvas: by degrees counter-clockwise, as the player sees it,
// about a point in reference units. Unturned pieces have 0 degrees.
struct Turn {
    float degrees = 0;
    Vector2 about;
    bool IsTurned() const { return degrees != 0; }
};

class UiPainter {
public:
    virtual ~UiPainter() = default;

    // Draws every active image and label of the loaded scenes.
    void Paint(Context& context);

protected:
    // rect and clip in reference units; the rect is where the piece lies before it is turned.
    virtual void DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                           const Turn& turn) = 0;
    virtual void DrawText(const Text& text, const Rect& rect, const Rect& clip,
                          const Turn& turn) = 0;
    // Blurs what is drawn so far within the rect; a back end that cannot blur leaves it.
    virtual void DrawBlur(const ScreenBlur& blur, const Rect& rect, const Rect& clip) {}

private:
    // A turned parent carries its children round with it: points of the layout map to the
    // canvas by turning them about "from" and moving that point to "to".
    struct Placement {
        float degrees = 0;
        Vector2 from, to;
        Vector2 Map(Vector2 point) const;
    };
    void Visit(SceneObject& object, const Rect& parent, const Rect& clip, const Placement& placed);
};

}  // namespace Engine
