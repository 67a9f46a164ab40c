#pragma once
// The game's font, read from a memory map and opened once per pixel size.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/MappedFile.h"

namespace Engine {

class SdlFont {
public:
    SdlFont() = default;
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // False with the reason in error.
    bool Open(const FontChoice& choice, std::string& error);
    const FontChoice& Choice() const { return choice_; }
    bool IsOpen() const { return !sizes_.empty(); }
    // The font at a pixel size (at least 1), or null.
    TTF_Font* At(int pixelSize);
    float Width(int pixelSize, std::string_view text);

private:
    FontChoice choice_;
    MappedFile file_;
    std::map<int, TTF_Font*> sizes_;
    std::string scratch_;
};

}  // namespace Engine
