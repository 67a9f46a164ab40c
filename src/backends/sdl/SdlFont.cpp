#include "backends/sdl/SdlFont.h"

#include <algorithm>

namespace Engine {

SdlFont::~SdlFont() {
    for (auto& [size, font] : sizes_) {
        TTF_CloseFont(font);
    }
}

bool SdlFont::Open(const FontChoice& choice, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("the font library cannot start: ") + TTF_GetError();
        return false;
    }
    if (!file_.Open(choice.path, error)) {
        return false;
    }
    choice_ = choice;
    if (!At(32)) {
        error = "the font " + choice.path + " cannot be read: " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* SdlFont::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto found = sizes_.find(pixelSize);
    if (found != sizes_.end()) {
        return found->second;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file_.Data(), static_cast<int>(file_.Size()));
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, choice_.faceIndex) : nullptr;
    if (font) {
        sizes_.emplace(pixelSize, font);
    }
    return font;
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
