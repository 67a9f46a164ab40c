/*
 * Rasterises an SVG held in memory, blends text lines over it and saves the result as a PNG, using
 * plain SDL surfaces and no renderer. The steps run in order and the first that fails ends the
 * call with false, so saving is tried only once the drawing and the whole text are done.
 */
#include "backends/sdl/SvgPoster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlFont.h"

namespace Engine {

namespace {

// Adding 0.5 rounds to the nearest step instead of cutting down: 0.5 becomes 127.5, then 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

bool SvgPoster::WritePng(const std::string& svg, const std::vector<Line>& lines,
                         const std::filesystem::path& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) {
        SDL_RWclose(rw);
    }
    if (!drawn) {
        error = std::string("the drawing cannot be rasterised: ") + IMG_GetError();
        return false;
    }
    // The converted copy is owned here, so every return below frees it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    SDL_FreeSurface(drawn);
    if (!picture) {
        error = SDL_GetError();
        return false;
    }
    // A drawing without lines needs no font, so none is looked for.
    if (!lines.empty()) {
        auto choice = FontLocator::FindChinese(error);
        SdlFont font;
        if (!choice || !font.Open(*choice, error)) {
            return false;
        }
        for (const Line& line : lines) {
            // SDL_ttf gives no surface for empty text, which would otherwise fail the whole
            // picture.
            if (line.text.empty()) {
                continue;
            }
            const SDL_Color colour{Channel(line.color.r), Channel(line.color.g),
                                   Channel(line.color.b), Channel(line.color.a)};
            SDL_Surface* text =
                TTF_RenderUTF8_Blended(font.At(line.pixelSize), line.text.c_str(), colour);
            if (!text) {
                error = std::string("a line cannot be drawn: ") + TTF_GetError();
                return false;
            }
            SDL_Rect where{line.x, line.y, text->w, text->h};
            SDL_BlitSurface(text, nullptr, picture.get(), &where);
            SDL_FreeSurface(text);
        }
    }
    const std::string file = out.string();
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        error = file + " cannot be written: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Engine
