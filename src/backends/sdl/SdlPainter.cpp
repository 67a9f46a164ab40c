/*
 * Draws the interface through an SDL renderer: pictures, labels and blurs of what is already on
 * the canvas, with scaler_ turning canvas units into window pixels. DrawFrame lays the background,
 * runs Paint and now and then drops labels that have gone unused. Textures are kept between
 * frames, pictures by path and labels by the address of their Text, and are made again only when
 * something they depend on changes. Where a recording cache_ is set, finished pixels are looked up
 * there before a drawing is rasterised or a label is set in type, and stored there afterwards.
 */
#include "backends/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "backends/sdl/BoxBlur.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/SdlFont.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RuntimePictures.h"
#include "engine/ui/ScreenBlur.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextWrap.h"

namespace Engine {

namespace {

// Clamps first, so that a colour outside 0..1 cannot wrap round in the byte; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Rect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x + 0.5f));
    const int y0 = static_cast<int>(std::floor(r.y + 0.5f));
    const int x1 = static_cast<int>(std::floor(r.Right() + 0.5f));
    const int y1 = static_cast<int>(std::floor(r.Bottom() + 0.5f));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Both how often Prune runs and how long a label may go undrawn, so a label is dropped 301 to 600
// frames after its last use.
constexpr std::uint64_t PRUNE_AFTER_FRAMES = 300;
// A drawing file longer than this is rasterised straight from the file, not by way of the cache.
constexpr std::uintmax_t MAX_CACHED_DRAWING = 16u << 20;

// The exact bits as a number, so that values which differ only slightly still give different keys;
// std::to_string on the float itself would keep just six decimals. 1.0f gives 1065353216.
std::string Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::to_string(bits);
}

// Everything a label's pixels come from, in the font of that identity.
template <typename Label>
std::string LabelKey(const Label& label, const std::string& font) {
    // The font identity and the text may both contain spaces: the identity's length before it
    // marks where it ends, and the text comes last. A field that changes a label's pixels has to
    // be in this key, or a stale picture would be found for it.
    return "label " + std::to_string(label.pixelSize) + " " + std::to_string(label.widthPx) + " " +
           std::to_string(label.alignment) + " " + std::to_string(label.wrap) +
           std::to_string(label.richText) + " " + Bits(label.lineSpacing) + " " +
           Bits(label.color.r) + " " + Bits(label.color.g) + " " + Bits(label.color.b) + " " +
           Bits(label.color.a) + " " + std::to_string(font.size()) + " " + font + " " + label.text;
}

std::string VersionOf(const SDL_version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

// Everything a drawing's pixels come from: its content, the size asked for and the libraries
// that rasterise it.
std::string DrawingKey(const std::string& path, const std::string& bytes, int widthPx) {
    // The content goes in as its length and checksum, so an edited file under the same path gets a
    // new key.
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    return "drawing " + std::to_string(widthPx) + " " + std::to_string(bytes.size()) + " " +
           std::to_string(PictureCache::Checksum(bytes)) + " image " +
           VersionOf(*IMG_Linked_Version()) + " sdl " + VersionOf(sdl) + " " + path;
}

// A piece is left out only when it is not turned: a turned one may reach past its rect.
bool OutsideClip(const Rect& rect, const Rect& clip, const Turn& turn) {
    // Edges that merely touch count as outside: a rect ending at x = 100 shows nothing in a clip
    // that starts at 100.
    return !turn.IsTurned() && (rect.Right() <= clip.x || rect.x >= clip.Right() ||
                                rect.Bottom() <= clip.y || rect.y >= clip.Bottom());
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFont& font, std::string contentDir, Log& log)
    : renderer_(renderer), font_(font), contentDir_(std::move(contentDir)), log_(log) {}

SdlPainter::~SdlPainter() {
    // The textures belong to renderer_, so the painter has to be destroyed while that renderer
    // still exists.
    for (auto& [path, picture] : pictures_) {
        if (picture.texture) {
            SDL_DestroyTexture(picture.texture);
        }
    }
    for (auto& [text, label] : labels_) {
        if (label.texture) {
            SDL_DestroyTexture(label.texture);
        }
    }
    if (whitePixel_) {
        SDL_DestroyTexture(whitePixel_);
    }
    if (blurTexture_) {
        SDL_DestroyTexture(blurTexture_);
    }
}

void SdlPainter::DrawFrame(Context& context) {
    // Counted up before painting, so that the labels drawn in this frame carry its number and have
    // age 0 when Prune looks at them.
    ++frame_;
    // Fetched anew for each frame and used by PictureOf; while it is null, pictures with a runtime
    // path are left undrawn.
    runtimePictures_ = context.Service<RuntimePictures>();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect canvas = ToPixels(scaler_.Viewport());
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // Each pass over the whole window costs the software renderer a good part of a millisecond:
    // the letterbox bars are cleared only when the canvas leaves room for them.
    if (canvas.x > 0 || canvas.y > 0 || canvas.x + canvas.w < outputWidth ||
        canvas.y + canvas.h < outputHeight) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, 232, 228, 218, 255);
    SDL_RenderFillRect(renderer_, &canvas);
    // The drawing methods count on blending being on; DrawImage turns it off for an opaque fill
    // and back on at once.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Paint(context);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % PRUNE_AFTER_FRAMES == 0) {
        Prune();
    }
}

// Drops every label, so each is built again the next time it is drawn. The map holds bare
// pointers, hence the textures are destroyed first.
void SdlPainter::ForgetLabels() {
    for (auto& [text, label] : labels_) {
        if (label.texture) {
            SDL_DestroyTexture(label.texture);
        }
    }
    labels_.clear();
}

// A Text that no longer exists is never announced here; its label simply stops being stamped with
// the current frame and is dropped for its age.
void SdlPainter::Prune() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastFrame > PRUNE_AFTER_FRAMES) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

// Uses the same rounding as the pieces themselves, so a clip and a piece with a common edge end on
// the same pixel.
void SdlPainter::SetClip(const Rect& clip) {
    const SDL_Rect pixels = ToPixels(scaler_.ToWindow(clip));
    SDL_RenderSetClipRect(renderer_, &pixels);
}

// Gives the picture for a path, loading it if needed, or null when there is nothing to show. The
// pointer leads into pictures_, and a later call for the same path may replace the texture behind
// it.
const SdlPainter::Picture* SdlPainter::PictureOf(const std::string& path, int widthPx) {
    const bool drawing = path.ends_with(".svg") || path.ends_with(".SVG");
    widthPx = std::max(1, widthPx);
    const RuntimePictures::Picture* made = RuntimePictures::IsRuntimePath(path) && runtimePictures_
                                               ? runtimePictures_->Find(path)
                                               : nullptr;
    if (RuntimePictures::IsRuntimePath(path) && !made) {
        return nullptr;  // not drawn yet
    }
    // A kept drawing serves any smaller width and up to a quarter more than its own: one 100 wide
    // is reused at 125 (500 <= 500) but made again at 126 (504 > 500), so a slowly growing image
    // is not rasterised at each step. Other image files have one size and are never reloaded. A
    // failed picture is kept without a texture and gives null at once, and a runtime picture is
    // made again when its revision changes.
    auto found = pictures_.find(path);
    if (found != pictures_.end() && (!made || found->second.revision == made->revision) &&
        (!(drawing || made) || !found->second.texture || widthPx * 4 <= found->second.width * 5)) {
        return found->second.texture ? &found->second : nullptr;
    }
    Picture picture;
    const std::string file = contentDir_ + "/" + path;
    SDL_Surface* surface = nullptr;
    if (made) {
        picture.revision = made->revision;
        if (SDL_RWops* rw =
                SDL_RWFromConstMem(made->svg.data(), static_cast<int>(made->svg.size()))) {
            // Height 0 lets SDL_image keep the drawing's proportions. The call leaves rw open, so
            // it is closed here.
            surface = IMG_LoadSizedSVG_RW(rw, widthPx, 0);
            SDL_RWclose(rw);
        }
    } else if (drawing) {
        // Rasterising is the dear part of a drawing: only as many pixels as are shown.
        surface = RasteriseFile(file, path, widthPx);
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (surface) {
        picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        picture.width = surface->w;
        picture.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // Catches a failed load and a failed texture alike, since IMG_GetError is SDL's own error
    // text. The empty entry is still stored below, which keeps the error from being logged on
    // every frame.
    if (!picture.texture) {
        log_.Error("the picture " + path + " cannot be shown: " + IMG_GetError());
    }
    if (found != pictures_.end()) {
        SDL_DestroyTexture(found->second.texture);
        found->second = picture;
    } else {
        found = pictures_.emplace(path, picture).first;
    }
    return found->second.texture ? &found->second : nullptr;
}

// Makes at most one attempt per call, so the cost can be spread out. The picture queued last goes
// first, and those loaded in the meantime are skipped. True means an attempt was made, even if it
// gave no picture; false means the list is empty.
bool SdlPainter::LoadWaitingPicture() {
    while (!waitingPictures_.empty()) {
        const WaitingPicture waiting = std::move(waitingPictures_.back());
        waitingPictures_.pop_back();
        if (!pictures_.contains(waiting.path)) {
            PictureOf(waiting.path, waiting.widthPx);
            return true;
        }
    }
    return false;
}

// SDL's rectangle fill cannot be turned, so a turned plain colour is drawn as this one pixel
// stretched. It is white because the colour modulation multiplies, which leaves exactly the colour
// asked for.
SDL_Texture* SdlPainter::WhitePixel() {
    if (!whitePixel_) {
        if (SDL_Surface* pixel =
                SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
            whitePixel_ = SDL_CreateTextureFromSurface(renderer_, pixel);
            SDL_FreeSurface(pixel);
        }
        if (whitePixel_) {
            SDL_SetTextureBlendMode(whitePixel_, SDL_BLENDMODE_BLEND);
        }
    }
    return whitePixel_;
}

void SdlPainter::CopyTurned(SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect& destination, const Turn& turn) {
    const Rect about = scaler_.ToWindow(Rect{turn.about.x, turn.about.y, 0, 0});
    // SDL wants the pivot relative to the destination's corner: a pivot at (150, 80) with a
    // destination at (100, 60) gives (50, 20).
    const SDL_Point center{static_cast<int>(std::lround(about.x)) - destination.x,
                           static_cast<int>(std::lround(about.y)) - destination.y};
    // SDL turns clockwise for positive angles; the minus makes a positive turn.degrees run
    // counter-clockwise.
    SDL_RenderCopyEx(renderer_, texture, source, &destination, -turn.degrees, &center,
                     SDL_FLIP_NONE);
}

void SdlPainter::DrawImage(const Image& image, const Rect& rect, const Rect& clip,
                           const Turn& turn) {
    const Color color = image.DrawColor();
    if (color.a <= 0) {
        return;
    }
    // The picture area lies within the rect, whatever the fill and aspect.
    const int widthPx = static_cast<int>(std::ceil(rect.width * scaler_.Scale()));
    // An image outside the clip is not drawn, but its picture is queued once per path for
    // LoadWaitingPicture, so that it may be ready by the time it scrolls into view.
    if (OutsideClip(rect, clip, turn)) {
        if (image.sprite.IsSet() && !pictures_.contains(image.sprite.path) &&
            std::none_of(waitingPictures_.begin(), waitingPictures_.end(),
                         [&](const WaitingPicture& w) { return w.path == image.sprite.path; })) {
            waitingPictures_.push_back({image.sprite.path, widthPx});
        }
        return;
    }
    SetClip(clip);
    const Picture* picture = image.sprite.IsSet() ? PictureOf(image.sprite.path, widthPx) : nullptr;
    Rect area = rect;
    if (picture && image.preserveAspect) {
        // The proportions come from the loaded picture, so without one the whole rect is filled.
        area = Image::FitAspect(rect, static_cast<float>(picture->width) / picture->height);
    }
    const Image::Region region = image.FillRegion(area);
    const SDL_Rect destination = ToPixels(scaler_.ToWindow(region.destination));
    if (destination.w <= 0 || destination.h <= 0) {
        return;
    }
    // Plain colour serves an image without a sprite, and also one whose picture failed to load or
    // is not made yet.
    if (!picture) {
        SDL_Texture* pixel = turn.IsTurned() ? WhitePixel() : nullptr;
        if (!pixel) {
            const Uint8 alpha = Channel(color.a);
            SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                                   alpha);
            // An opaque colour covers what is below: copied, it looks the same as blended and
            // costs the software renderer a fifth of the time.
            if (alpha == 255) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            }
            SDL_RenderFillRect(renderer_, &destination);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_SetTextureColorMod(pixel, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(pixel, Channel(color.a));
        CopyTurned(pixel, nullptr, destination, turn);
        return;
    }
    // The region's shares become source pixels: with a picture 200 wide, u from 0.25 to 0.75 reads
    // 100 pixels from x = 50. At least one pixel is read, so that a thin sliver does not end up
    // with an empty source.
    const SDL_Rect source{static_cast<int>(region.u0 * picture->width),
                          static_cast<int>(region.v0 * picture->height),
                          std::max(1, static_cast<int>((region.u1 - region.u0) * picture->width)),
                          std::max(1, static_cast<int>((region.v1 - region.v0) * picture->height))};
    // Images with the same path share one texture, so colour and alpha are set before every copy;
    // otherwise the last user's tint would stay on.
    SDL_SetTextureColorMod(picture->texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(picture->texture, Channel(color.a));
    if (turn.IsTurned()) {
        CopyTurned(picture->texture, &source, destination, turn);
        return;
    }
    SDL_RenderCopy(renderer_, picture->texture, &source, &destination);
}

void SdlPainter::DrawText(const Text& text, const Rect& rect, const Rect& clip, const Turn& turn) {
    if (text.text.empty() || text.color.a <= 0) {
        return;
    }
    // Lines start at the rect's top and are cut at its sides, but may run on below its bottom.
    if (!turn.IsTurned() &&
        (rect.Right() <= clip.x || rect.x >= clip.Right() || rect.y >= clip.Bottom())) {
        return;
    }
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(text.fontSize * scaler_.Scale())));
    const int widthPx = std::max(1, static_cast<int>(std::lround(rect.width * scaler_.Scale())));
    // The key is only an address, and a new Text may come to lie where an old one was. The
    // comparison below covers this, as it checks every value the pixels are made from.
    Label& label = labels_[&text];
    label.lastFrame = frame_;
    // A label whose last build failed has no texture and is therefore tried again on each draw.
    if (!label.texture || label.text != text.text || label.pixelSize != pixelSize ||
        !(label.color == text.color) || label.alignment != static_cast<int>(text.alignment) ||
        label.wrap != text.wrap || label.richText != text.richText ||
        label.lineSpacing != text.lineSpacing || label.widthPx != widthPx) {
        label.text = text.text;
        label.pixelSize = pixelSize;
        label.color = text.color;
        label.alignment = static_cast<int>(text.alignment);
        label.wrap = text.wrap;
        label.richText = text.richText;
        label.lineSpacing = text.lineSpacing;
        label.widthPx = widthPx;
        Rebuild(label, text);
    }
    if (!label.texture) {
        return;
    }
    // Lines run past the bottom of a label rather than vanish; the sides cut them, unless the
    // label is turned and its sides no longer run up the screen.
    SetClip(turn.IsTurned() ? clip : clip.Intersect(Rect{rect.x, clip.y, rect.width, clip.height}));
    const Rect window = scaler_.ToWindow(rect);
    // VerticalShare says how much of the spare height goes above the text: 100 high with a label
    // of 40 and a share of 0.5 puts it 30 down. A label taller than its rect would get a negative
    // offset, so the top is held at the rect's own.
    const float top = window.y + (window.height - label.height) * text.VerticalShare();
    const SDL_Rect destination{static_cast<int>(std::lround(window.x)),
                               static_cast<int>(std::lround(std::max(top, window.y - 0.0f))),
                               label.width, label.height};
    if (turn.IsTurned()) {
        CopyTurned(label.texture, nullptr, destination, turn);
        return;
    }
    SDL_RenderCopy(renderer_, label.texture, nullptr, &destination);
}

// Needs cache_ to be set, which both callers check beforehand; null when the key is not found. The
// surface borrows the cache's pixels, packed four bytes each with no padding between rows.
SDL_Surface* SdlPainter::CachedSurface(const std::string& key) {
    const PictureCache::Picture* cached = cache_->Find(key);
    if (!cached) {
        return nullptr;
    }
    // Read only: the texture is made from it and the surface freed before the cache lets go.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(cached->pixels.data()),
                                              cached->width, cached->height, 32, cached->width * 4,
                                              cached->format);
}

// A hit needs no font at all, which is why Rebuild tries this before it calls for one.
bool SdlPainter::RebuildFromCache(Label& label, const std::string& key) {
    SDL_Surface* canvas = CachedSurface(key);
    if (!canvas) {
        return false;
    }
    label.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    label.width = canvas->w;
    label.height = canvas->h;
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(canvas);
    return true;
}

SDL_Surface* SdlPainter::RasteriseFile(const std::string& file, const std::string& path,
                                       int widthPx) {
    std::optional<std::string> bytes;
    if (cache_ && cache_->IsRecording()) {
        // A file that cannot be read this way leaves bytes empty, and the drawing takes the plain
        // route below.
        try {
            bytes = DataFolder::ReadFile(file, MAX_CACHED_DRAWING);
        } catch (const std::exception&) {
        }
    }
    if (!bytes) {
        // As without a cache, so that a missing file is told in the same words.
        SDL_Surface* surface = nullptr;
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, widthPx, 0);
            SDL_RWclose(rw);
        }
        return surface;
    }
    // The key needs the content, so the file is read even on a hit; what the cache saves is the
    // rasterising.
    const std::string key = DrawingKey(path, *bytes, widthPx);
    if (SDL_Surface* cached = CachedSurface(key)) {
        return cached;
    }
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        surface = IMG_LoadSizedSVG_RW(rw, widthPx, 0);
        SDL_RWclose(rw);
    }
    // Only pixels that CachedSurface can hand back are stored: four bytes each, and readable
    // without locking the surface.
    if (surface && surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface)) {
        cache_->Put(key, surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch);
    }
    return surface;
}

void SdlPainter::Rebuild(Label& label, const Text& text) {
    ++textRebuilds_;
    if (label.texture) {
        SDL_DestroyTexture(label.texture);
        // Cleared at once because the early returns below leave the label as it is: DrawText then
        // skips it instead of using a destroyed texture.
        label.texture = nullptr;
    }
    // Stays empty when the label is not to be cached, which also decides whether it is stored at
    // the end.
    std::string key;
    if (cache_ && cache_->IsRecording() && !cacheFont_.empty()) {
        key = LabelKey(label, cacheFont_);
        if (RebuildFromCache(label, key)) {
            return;
        }
    }
    if (fontNeeded_) {
        // Moved out and cleared before the call, so that it runs only once, even if it leads back
        // here.
        const auto need = std::move(fontNeeded_);
        fontNeeded_ = nullptr;
        need();
    }
    if (!key.empty() && font_.Identity() != cacheFont_) {
        // The font that opened is not the one looked up: kept under the one it is drawn in.
        key = LabelKey(label, font_.Identity());
    }
    // Sets the shared face to this label's size. Measuring below asks for the same size, so the
    // face is still right when the pieces are rendered.
    TTF_Font* font = font_.At(label.pixelSize);
    if (!font) {
        return;
    }
    const std::vector<TextRun> runs = text.richText ? TextMarkup::Parse(text.text, text.color)
                                                    : std::vector<TextRun>{{text.text, text.color}};
    const int size = label.pixelSize;
    const auto lines =
        TextWrap::Wrap(runs, static_cast<float>(label.widthPx), text.wrap,
                       [&](std::string_view piece) { return font_.Width(size, piece); });
    // A line skip of 40 with a spacing of 1.2 gives 48; a spacing of 0 or less still moves on by
    // one pixel.
    const int lineHeight =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * text.lineSpacing)));
    const int height = lineHeight * static_cast<int>(lines.size());
    // The canvas is as wide as the label, so anything a line has beyond that is cut off. One row
    // is the least, even with no lines to draw.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, label.widthPx, std::max(1, height), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        return;
    }
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int y = 0;
    for (const TextLine& line : lines) {
        // HorizontalShare is the part of the spare width left of the line: 300 wide with a line of
        // 200 and a share of 0.5 starts at 50.
        int x =
            static_cast<int>(std::lround((label.widthPx - line.width) * text.HorizontalShare()));
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) {
                continue;
            }
            const SDL_Color color{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b),
                                  Channel(run.color.a)};
            if (SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.text.c_str(), color)) {
                // Pieces of a line do not overlap: copy their coverage as it is, with no dark
                // fringe.
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, y, piece->w, piece->h};
                SDL_BlitSurface(piece, nullptr, canvas, &at);
                // Advances by the piece's own width, as SDL_BlitSurface changes at to the part
                // that was really copied.
                x += piece->w;
                SDL_FreeSurface(piece);
            }
        }
        y += lineHeight;
    }
    if (!key.empty()) {
        cache_->Put(key, canvas->w, canvas->h, canvas->format->format, canvas->pixels,
                    canvas->pitch);
    }
    label.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    label.width = canvas->w;
    label.height = canvas->h;
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(canvas);
}

// Blurs what has been drawn in this area so far, so pieces painted later stay sharp on top of it.
// Any failure returns early and leaves the picture below unblurred.
void SdlPainter::DrawBlur(const ScreenBlur& blur, const Rect& rect, const Rect& clip) {
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
        return;
    }
    // Cut to the clip and then to the output, as only pixels that exist can be read back.
    const SDL_Rect wanted = ToPixels(scaler_.ToWindow(rect.Intersect(clip)));
    const SDL_Rect output{0, 0, outputWidth, outputHeight};
    SDL_Rect area;
    if (!SDL_IntersectRect(&wanted, &output, &area)) {
        return;
    }
    PixelImage drawn;
    drawn.width = area.w;
    drawn.height = area.h;
    drawn.pixels.resize(static_cast<std::size_t>(area.w) * area.h);
    // The clip of the last piece drawn would cut the read-back.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, drawn.pixels.data(),
                             area.w * 4) != 0) {
        return;
    }
    // A wide blur is worked on a smaller copy (up to a quarter across), a narrow one as it is, so
    // that the copy's own softness never goes past the blur asked for.
    const float radiusPx = blur.radius * scaler_.Scale();
    // A radius of 5 px gives 1 and is blurred at full size; 12 px gives 4 and a radius of 3 on the
    // small copy; 40 px is held at 4 and blurred by 10.
    const int shrink = std::clamp(static_cast<int>(radiusPx / 3), 1, 4);
    PixelImage small = Shrink(drawn, shrink);
    BoxBlur(small, static_cast<int>(std::lround(radiusPx / shrink)));
    // The texture is kept from frame to frame and made anew only when the small copy changes size.
    if (!blurTexture_ || blurWidth_ != small.width || blurHeight_ != small.height) {
        if (blurTexture_) {
            SDL_DestroyTexture(blurTexture_);
        }
        blurTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, small.width, small.height);
        if (!blurTexture_) {
            return;
        }
        blurWidth_ = small.width;
        blurHeight_ = small.height;
        // Linear scaling smooths the small copy as it is stretched back over the area. Blending is
        // off because the result replaces the pixels it was made from.
        SDL_SetTextureScaleMode(blurTexture_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(blurTexture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(blurTexture_, nullptr, small.pixels.data(), small.width * 4);
    SetClip(clip);
    SDL_RenderCopy(renderer_, blurTexture_, nullptr, &area);
}

}  // namespace Engine
