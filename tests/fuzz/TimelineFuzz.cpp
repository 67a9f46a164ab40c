// Feeds arbitrary bytes to the timeline reader, once as they are and once sealed with the
// checksum a whole file ends with, so that the layout behind the checksum is reached too. Any
// outcome but a timeline or a refusal (a crash, a sanitizer report, an exception) is a finding,
// and so is a timeline that does not come back the same from its own bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "outcomes/Timeline.h"

namespace {

// The file's checksum (FNV-1a over everything before it), kept here apart from the reader's own
// so that a change of one is caught by the other.
std::string Sealed(std::string body) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : body) {
        hash = (hash ^ c) * 16777619u;
    }
    for (int i = 0; i < 4; ++i) {
        body.push_back(static_cast<char>(hash >> (8 * i)));
    }
    return body;
}

void Check(std::string_view bytes) {
    const auto timeline = TarnwickGame::Timeline::Decode(bytes);
    if (timeline && TarnwickGame::Timeline::Decode(timeline->Encode()) != timeline) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    // Past the magic, so that the fuzzer need not find it.
    Check(Sealed("TWTL" + bytes));
    return 0;
}
