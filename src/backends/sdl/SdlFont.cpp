#include "backends/sdl/SdlFont.h"

#include <algorithm>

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
    if (font_) {
        TTF_CloseFont(font_);
        font_ = nullptr;
    }
    // The face reads from the map for as long as it is open.
    if (!file_.Open(choice.path, error)) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file_.Data(), static_cast<int>(file_.Size()));
    font_ = rw ? TTF_OpenFontIndexRW(rw, 1, OPENING_SIZE, choice.faceIndex) : nullptr;
    if (!font_) {
        error = "the font " + choice.path + " cannot be read: " + TTF_GetError();
        return false;
    }
    pixelSize_ = OPENING_SIZE;
    choice_ = choice;
    return true;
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
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

}  // namespace Engine
