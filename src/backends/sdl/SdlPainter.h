#pragma once
// Draws the interface with an SDL renderer (the window's, or a software one for screenshots):
// pictures loaded once per path through SDL_image (SVG and PNG), labels drawn once into a
// texture per label and drawn again only when their text or style changes. Pieces that lie wholly
// outside what is shown (screens slid off the canvas, rows scrolled away) are not drawn, and their
// pictures wait to be loaded in a frame's spare time, so that start-up draws only what is seen.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

class SdlFont;
class PictureCache;
class RuntimePictures;
class Log;

class SdlPainter : public UiPainter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlFont& font, std::string contentDir, Log& log);
    ~SdlPainter() override;

    void SetScaler(const CanvasScaler& scaler) { scaler_ = scaler; }
    // Labels and drawings are looked up there before they are drawn, and kept there once drawn,
    // for as long as it records (the start's first frame). Labels are looked up as drawn in the
    // font of that identity (SdlFont::IdentityOf), which may still be opening.
    void UsePictureCache(PictureCache* cache, std::string fontIdentity) {
        cache_ = cache;
        cacheFont_ = std::move(fontIdentity);
    }
    // Called once before the font is first used: a start whose labels all come from the cache
    // never waits for the font to open before its first frame.
    void SetFontNeeded(std::function<void()> need) { fontNeeded_ = std::move(need); }
    // Drops every label's texture, so that each is drawn again in the font now open.
    void ForgetLabels();
    // Clears, draws the letterbox bars and the interface; the caller presents.
    void DrawFrame(Context& context);
    // Drops textures of labels not drawn for a while (destroyed or hidden labels).
    void Prune();
    int TextRebuilds() const { return textRebuilds_; }
    // Loads one picture that was met outside what is shown and not loaded yet; false when none
    // waits. Called with a frame's spare time, so that it is ready when it slides in.
    bool LoadWaitingPicture();
    bool HasWaitingPictures() const { return !waitingPictures_.empty(); }

protected:
    void DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                   const Turn& turn) override;
    void DrawText(const Text& text, const Rect& rect, const Rect& clip, const Turn& turn) override;
    // Reads back what is drawn within the rect, blurs it (on a smaller copy when the blur is
    // wide) and draws it back, stretched with smoothing.
    void DrawBlur(const ScreenBlur& blur, const Rect& rect, const Rect& clip) override;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t revision = 0;  // of a picture drawn at run time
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
    // The picture for drawing about widthPx pixels wide: SVG drawings are rasterised at that width
    // (again when the window has grown well past it), other pictures as they are.
    const Picture* PictureOf(const std::string& path, int widthPx);
    void Rebuild(Label& label, const Text& text);
    // The label's picture from the cache, when it records and has it; true when found.
    bool RebuildFromCache(Label& label, const std::string& key);
    // A surface over the cached picture's pixels (not a copy), or null.
    SDL_Surface* CachedSurface(const std::string& key);
    // Rasterises a drawing file, by way of the cache while it records.
    SDL_Surface* RasteriseFile(const std::string& file, const std::string& path, int widthPx);
    void SetClip(const Rect& clip);
    // Copies a texture turned about a canvas point; SDL turns clockwise, the interface the other
    // way.
    void CopyTurned(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& destination,
                    const Turn& turn);
    // A white pixel that plain colour rectangles are stretched from when they are turned.
    SDL_Texture* WhitePixel();

    SDL_Renderer* renderer_;
    const RuntimePictures* runtimePictures_ = nullptr;
    SdlFont& font_;
    PictureCache* cache_ = nullptr;
    std::string cacheFont_;
    std::function<void()> fontNeeded_;
    std::string contentDir_;
    Log& log_;
    CanvasScaler scaler_;
    std::unordered_map<std::string, Picture> pictures_;
    struct WaitingPicture {
        std::string path;
        int widthPx = 0;
    };
    std::vector<WaitingPicture> waitingPictures_;
    std::unordered_map<const Text*, Label> labels_;
    SDL_Texture* whitePixel_ = nullptr;
    SDL_Texture* blurTexture_ = nullptr;  // kept while the blurred area keeps its size
    int blurWidth_ = 0, blurHeight_ = 0;
    std::uint64_t frame_ = 0;
    int textRebuilds_ = 0;
};

}  // namespace Engine
