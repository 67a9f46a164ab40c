// Feeds arbitrary bytes to the reader of a slot's manifest, which lies in the data folder like any
// save file. Any outcome but a manifest read or an Engine::Error (a crash, a sanitizer report,
// another exception) is a finding; a manifest read is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Error.h"
#include "gamestate/SaveSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using TarnwickGame::SaveSet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const SaveSet::Manifest manifest = SaveSet::Manifest::Decode(text);
        if (SaveSet::Manifest::Decode(manifest.Encode()).Encode() != manifest.Encode()) {
            std::abort();
        }
    } catch (const Engine::Error&) {
    }
    return 0;
}
