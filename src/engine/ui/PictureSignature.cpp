/*
 * Mixes what the painter's walk hands over into one running 64-bit hash instead of drawing it. Of
 * resets the hash, runs Paint and returns the result, while the draw overrides feed in each
 * piece's place and then its looks. Anything that changes how a piece is drawn has to be added in
 * those overrides, or a change to it would go unnoticed.
 */
#include "engine/ui/PictureSignature.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

std::uint64_t PictureSignature::Of(Context& context) {
    hash_ = 0x9e3779b97f4a7c15ULL;
    Paint(context);
    return hash_;
}

// One round of splitmix64 per value: a changed bit anywhere changes the whole fingerprint.
void PictureSignature::Add(std::uint64_t value) {
    // The running hash enters each round, so the order of the values counts as well as the values
    // themselves.
    std::uint64_t z = hash_ ^ value;
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    hash_ = z ^ (z >> 31);
}

void PictureSignature::Add(float value) {
    // The raw bits are compared, so 0.0 and -0.0 count as different.
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void PictureSignature::Add(const Rect& rect) {
    Add(rect.x);
    Add(rect.y);
    Add(rect.width);
    Add(rect.height);
}

void PictureSignature::AddPlace(const void* piece, const Rect& rect, const Rect& clip,
                                const Turn& turn) {
    // The address tells apart two pieces that look alike, and makes fingerprints comparable only
    // within one run.
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(piece)));
    Add(rect);
    Add(clip);
    Add(turn.degrees);
    Add(turn.about.x);
    Add(turn.about.y);
}

void PictureSignature::DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                                 const Turn& turn) {
    AddPlace(&image, rect, clip, turn);
    // Includes the state tint, so a change of a button's look changes the fingerprint.
    const Color color = image.DrawColor();
    Add(color.r);
    Add(color.g);
    Add(color.b);
    Add(color.a);
    Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(image.sprite.path)));
    Add(static_cast<std::uint64_t>(image.preserveAspect));
    // The share shown of a bar, whatever its fill settings.
    const Image::Region region = image.FillRegion(rect);
    Add(region.destination);
    Add(region.u0);
    Add(region.v0);
    Add(region.u1);
    Add(region.v1);
}

void PictureSignature::DrawText(const Text& text, const Rect& rect, const Rect& clip,
                                const Turn& turn) {
    AddPlace(&text, rect, clip, turn);
    Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text.text)));
    Add(static_cast<std::uint64_t>(text.fontSize));
    Add(text.color.r);
    Add(text.color.g);
    Add(text.color.b);
    Add(text.color.a);
    Add(static_cast<std::uint64_t>(text.alignment));
    // Wrap is bit 0 and rich text bit 1: both on give 3, rich text alone 2.
    Add(static_cast<std::uint64_t>(text.wrap) | static_cast<std::uint64_t>(text.richText) << 1);
    Add(text.lineSpacing);
}

}  // namespace Engine
