// Feeds arbitrary bytes to the sound decoder as a clip file of the content folder. Any outcome but
// a clip or an error naming the file (a crash, a sanitizer report, an exception) is a finding.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backends/sdl/ClipDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    // The card's rate varies by machine; both common ones are tried.
    for (const int rate : {44100, 48000}) {
        const auto clip = Engine::ClipDecoder(rate).FromBytes(bytes, "fuzz.ogg", error);
        if (!clip && error.empty()) {
            std::abort();  // a refusal must say why
        }
        if (clip && clip->samples.size() % 2 != 0) {
            std::abort();  // not whole stereo frames
        }
    }
    return 0;
}
