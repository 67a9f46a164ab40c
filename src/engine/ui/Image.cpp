/*
 * Registers the image's fields for reflection and works out what is to be drawn: the tinted
 * colour, the visible part of a filled image and the rectangle that keeps a picture's aspect.
 * FillRegion cuts the destination and the picture's range by the same share, so the picture is
 * cropped rather than squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {

void Image::Reflect(TypeInfo<Image>& type) {
    type.Field("sprite", &Image::sprite);
    type.Field("color", &Image::color);
    type.Field("imageType", &Image::type);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("raycastTarget", &Image::raycastTarget);
    type.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Color Image::DrawColor() const {
    return Color{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
                 color.a * stateTint_.a};
}

Image::Region Image::FillRegion(const Rect& rect) const {
    Region region;
    region.destination = rect;
    if (type != ImageType::Filled) {
        return region;
    }
    // A fill amount written straight into the field may be out of range; draw it clamped.
    const float share = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        region.destination.width = rect.width * share;
        // With a width of 200 and a share of 0.25, origin 1 keeps the rightmost 50 units and u
        // from 0.75 to 1.
        if (fillOrigin == 1) {
            region.destination.x = rect.Right() - region.destination.width;
            region.u0 = 1 - share;
        } else {
            region.u1 = share;
        }
    } else {
        region.destination.height = rect.height * share;
        if (fillOrigin == 1) {
            region.v1 = share;
        } else {
            // The bottom edge stays in place while the top moves down, so the picture's first rows
            // are left out.
            region.destination.y = rect.Bottom() - region.destination.height;
            region.v0 = 1 - share;
        }
    }
    return region;
}

Rect Image::FitAspect(const Rect& rect, float aspect) {
    // Also keeps the divisions below away from zero.
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    Rect fitted = rect;
    // Too wide for the picture, so the height limits it: 200 x 100 at aspect 1 becomes 100 x 100,
    // moved right by 50.
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x = rect.x + (rect.width - fitted.width) / 2;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y = rect.y + (rect.height - fitted.height) / 2;
    }
    return fitted;
}

}  // namespace Engine
