#pragma once
// Draws the interface with an SDL renderer (the window's, or a software one for screenshots):
// pictures loaded once per path through SDL_image (SVG and PNG), labels drawn once into a
// texture per label and drawn again only when their text or style changes.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

class SdlFont;
class Log;

class SdlPainter : public UiPainter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlFont& font, std::string contentDir, Log& log);
    ~SdlPainter() override;

    void SetScaler(const CanvasScaler& scaler) { scaler_ = scaler; }
    // Clears, draws the letterbox bars and the interface; the caller presents.
    void DrawFrame(Context& context);
    // Drops textures of labels not drawn for a while (destroyed or hidden labels).
    void Prune();
    int TextRebuilds() const { return textRebuilds_; }

protected:
    void DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                   const Turn& turn) override;
    void DrawText(const Text& text, const Rect& rect, const Rect& clip, const Turn& turn) override;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct Label {
        std::string text;
        int pixelSize = 0;
        Color color;
        int alignment = 0;
        bool wrap = false, richText = false;
        float lineSpacing = 1;
        int widthPx = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    const Picture* PictureOf(const SpriteRef& sprite);
    void Rebuild(Label& label, const Text& text);
    void SetClip(const Rect& clip);
    // Copies a texture turned about a canvas point; SDL turns clockwise, the interface the other
    // way.
    void CopyTurned(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& destination,
                    const Turn& turn);
    // A white pixel that plain colour rectangles are stretched from when they are turned.
    SDL_Texture* WhitePixel();

    SDL_Renderer* renderer_;
    SdlFont& font_;
    std::string contentDir_;
    Log& log_;
    CanvasScaler scaler_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<const Text*, Label> labels_;
    SDL_Texture* whitePixel_ = nullptr;
    std::uint64_t frame_ = 0;
    int textRebuilds_ = 0;
};

}  // namespace Engine
