#pragma once
// Drawing the interface: the walk over the scenes is the same everywhere (tree order, parents
// under their children, the persistent scene on top, scroll views clipping their content); a
// back end says how an image and a label are put on its surface.
#include "engine/ui/Rect.h"

namespace Engine {

class Context;
class SceneObject;
class Image;
class Text;

class UiPainter {
public:
    virtual ~UiPainter() = default;

    // Draws every active image and label of the loaded scenes.
    void Paint(Context& context);

protected:
    // rect and clip in reference units.
    virtual void DrawImage(const Image& image, const Rect& rect, const Rect& clip) = 0;
    virtual void DrawText(const Text& text, const Rect& rect, const Rect& clip) = 0;

private:
    void Visit(SceneObject& object, const Rect& parent, const Rect& clip);
};

}  // namespace Engine
