/*
 * Keeps one font face open over a mapped file and sets it to the pixel size a caller asks for,
 * both for drawing and for measuring. Open has to succeed first: until then At gives null and
 * Width gives 0. The face is shared, so the size set by the latest At or Width holds for whoever
 * uses the font next.
 */
#include "backends/sdl/SdlFont.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr int OPENING_SIZE = 32;

}  // namespace

SdlFont::~SdlFont() {
    if (font_) {
        TTF_CloseFont(font_);
    }
}

bool SdlFont::Open(const FontChoice& choice, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("the font library cannot start: ") + TTF_GetError();
        return false;
    }
    // The old face is closed before file_ is opened again, since it reads from that map. A failure
    // after this point leaves no font and an empty identity.
    if (font_) {
        TTF_CloseFont(font_);
        font_ = nullptr;
    }
    identity_.clear();
    // The face reads from the map for as long as it is open.
    if (!file_.Open(choice.path, error)) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file_.Data(), static_cast<int>(file_.Size()));
    // The 1 hands rw to SDL_ttf, which closes it on failure too, so it is not freed here.
    font_ = rw ? TTF_OpenFontIndexRW(rw, 1, OPENING_SIZE, choice.faceIndex) : nullptr;
    if (!font_) {
        error = "the font " + choice.path + " cannot be read: " + TTF_GetError();
        return false;
    }
    pixelSize_ = OPENING_SIZE;
    choice_ = choice;
    identity_ = IdentityOf(choice);
    return true;
}

std::string SdlFont::IdentityOf(const FontChoice& choice) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return "";
    }
    // With an error code these calls do not throw: a file that cannot be examined still gives an
    // identity, with their error values in it.
    std::error_code ec;
    const auto length = std::filesystem::file_size(choice.path, ec);
    const auto written = std::filesystem::last_write_time(choice.path, ec);
    int freeType[3] = {}, harfBuzz[3] = {};
    TTF_GetFreeTypeVersion(&freeType[0], &freeType[1], &freeType[2]);
    TTF_GetHarfBuzzVersion(&harfBuzz[0], &harfBuzz[1], &harfBuzz[2]);
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    const SDL_version* ttf = TTF_Linked_Version();
    return fmt::format("{}#{} {} {} ttf {}.{}.{} sdl {}.{}.{} freetype {}.{}.{} harfbuzz {}.{}.{}",
                       choice.path, choice.faceIndex, length, written.time_since_epoch().count(),
                       ttf->major, ttf->minor, ttf->patch, sdl.major, sdl.minor, sdl.patch,
                       freeType[0], freeType[1], freeType[2], harfBuzz[0], harfBuzz[1],
                       harfBuzz[2]);
}

TTF_Font* SdlFont::At(int pixelSize) {
    if (!font_) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (pixelSize != pixelSize_) {
        if (TTF_SetFontSize(font_, pixelSize) != 0) {
            return nullptr;
        }
        pixelSize_ = pixelSize;
    }
    return font_;
}

float SdlFont::Width(int pixelSize, std::string_view text) {
    TTF_Font* font = At(pixelSize);
    if (!font || text.empty()) {
        return 0;
    }
    // SDL_ttf wants a terminated string, which a string_view need not be.
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

}  // namespace Engine
