#pragma once
// A fingerprint of the picture the interface would draw now: every shown image and label with
// where it lies, how it is cut and turned, and what it shows. Two frames with the same
// fingerprint look the same, so the window need not draw or present the second one. Taken by the
// same walk as drawing, without drawing anything.
#include <cstdint>

#include "engine/ui/UiPainter.h"

namespace Engine {

class PictureSignature : public UiPainter {
public:
    std::uint64_t Of(Context& context);

protected:
    void DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                   const Turn& turn) override;
    void DrawText(const Text& text, const Rect& rect, const Rect& clip, const Turn& turn) override;

private:
    void Add(std::uint64_t value);
    void Add(float value);
    void Add(const Rect& rect);
    void AddPlace(const void* piece, const Rect& rect, const Rect& clip, const Turn& turn);

    std::uint64_t hash_ = 0;
};

}  // namespace Engine
