#pragma once
// Decodes an Ogg Vorbis file whole, so that a clip can be measured as the game will hear it.
#include <optional>
#include <string>
#include <string_view>

#include "Pcm.h"

namespace SoundGen {

class OggReader {
public:
    // The samples, or nothing with the reason in error.
    static std::optional<Pcm> Decode(std::string_view bytes, std::string& error);
    // The encoder's vendor line, or "" when the bytes are no Ogg Vorbis stream: clips made by
    // another version of the encoder are not expected to match this one's bytes.
    static std::string Vendor(std::string_view bytes);
};

}  // namespace SoundGen
