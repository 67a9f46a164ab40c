#pragma once
// The game's font, read from a memory map and opened once; each use sets the pixel size it
// draws at. (Opening the face again per size would copy its large tables each time.)
#include <SDL_ttf.h>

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
    bool IsOpen() const { return font_ != nullptr; }
    // What the open font's pictures are drawn from: the file (its path, face, length and when it
    // last changed) and the drawing libraries' versions. (A face is always drawn with the
    // library's own style, hinting and kerning.) Empty when none is open.
    const std::string& Identity() const { return identity_; }
    // The same for a font before it is opened; starts the font library when it has not started,
    // so it is called on the thread that starts it. Empty when the library cannot start.
    static std::string IdentityOf(const FontChoice& choice);
    // The font set to a pixel size (clamped to 1..512), or null when none is open. The size
    // holds until the next call of At or Width with another one.
    TTF_Font* At(int pixelSize);
    float Width(int pixelSize, std::string_view text);

private:
    FontChoice choice_;
    MappedFile file_;
    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::string scratch_;
    std::string identity_;
};

}  // namespace Engine
