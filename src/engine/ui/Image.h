#pragma once
// A picture or a plain colour filling its rectangle, with a tint. A filled image shows only a
// share of itself (fillAmount 0..1), cut horizontally or vertically: the game's bars.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Rect.h"

namespace Engine {

enum class ImageType : int { Simple, Filled };
constexpr auto EnumNames(ImageType) {
    return std::array{"Simple", "Filled"};
}
enum class FillMethod : int { Horizontal, Vertical };
constexpr auto EnumNames(FillMethod) {
    return std::array{"Horizontal", "Vertical"};
}

class Image : public Component {
public:
    SpriteRef sprite;  // none: a plain rectangle of the colour
    Color color{1, 1, 1, 1};
    // Written "imageType" in scene files, where "type" names the component.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left (horizontal) or the bottom (vertical); 1: the other end
    float fillAmount = 1;
    bool preserveAspect = false;
    bool raycastTarget = true;

    static void Reflect(TypeInfo<Image>& type);

    void SetFillAmount(float amount);
    void SetColor(Color value) { color = value; }
    void SetSprite(SpriteRef value) { sprite = std::move(value); }

    // The colour drawn: the colour times the look of a button or toggle using this image.
    Color DrawColor() const;
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // The part of a rectangle that is drawn, and the matching share of the picture (0..1).
    struct Region {
        Rect destination;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    Region FillRegion(const Rect& rect) const;
    // Fits a picture of this aspect (width over height) inside the rectangle, centred.
    static Rect FitAspect(const Rect& rect, float aspect);

private:
    Color stateTint_{1, 1, 1, 1};
};

}  // namespace Engine
