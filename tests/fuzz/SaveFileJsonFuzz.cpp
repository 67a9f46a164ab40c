// Feeds arbitrary text to `tarnwick save write` as the JSON of every kind of save file. Any
// outcome but a save file or one short line of fault (a crash, a sanitizer report, another
// exception) is a finding, and so is a written file that does not read back as what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gamestate/SaveFileJson.h"

namespace {

using TarnwickGame::SaveFileJson;

// A reason names where (items[n].member), what and at most two values cut short.
constexpr std::size_t MAX_REASON = 300;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto kind : TarnwickGame::SaveFileKind::ALL) {
        std::string bytes;
        try {
            bytes = SaveFileJson::Write(kind, text);
        } catch (const SaveFileJson::Fault& fault) {
            const std::string_view reason = fault.what();
            Check(!reason.empty() && reason.size() <= MAX_REASON &&
                  reason.find('\n') == std::string_view::npos);
            continue;
        }
        // What was written reads back as the same kind, and writing that again gives the same file.
        const auto dumped = SaveFileJson::Dump(bytes);
        Check(dumped["kind"] == TarnwickGame::SaveFileKind::Word(kind));
        Check(SaveFileJson::Write(kind, dumped.dump()) == bytes);
    }
    return 0;
}
