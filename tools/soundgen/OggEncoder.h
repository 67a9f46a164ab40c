#pragma once
// Encodes rendered samples as Ogg Vorbis. The stream's serial number is given rather than drawn at
// random, and the comment header carries nothing but the encoder's own vendor line, so that the
// same samples give the same bytes on every run.
#include <cstdint>
#include <string>

#include "Pcm.h"

namespace SoundGen {

class OggEncoder {
public:
    // Vorbis quality: 0.2 keeps noise beds clean at a size the repository can carry.
    static constexpr float QUALITY = 0.2f;

    static std::string Encode(const Pcm& pcm, std::uint32_t serial);
};

}  // namespace SoundGen
