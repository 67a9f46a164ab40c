#pragma once
// The font found on an earlier start, kept in the data folder ("font.json": the file, its face,
// its length and when it last changed), so that a later start opens it straight away instead of
// asking fontconfig again, which reads every font configuration and cache of the machine. The
// note holds only while the file is the same: once it is gone or changed, the game looks again.
#include <optional>
#include <string>

#include "backends/sdl/FontLocator.h"

namespace Engine {

class DataFolder;

class RememberedFont {
public:
    static constexpr const char* FILE_NAME = "font.json";

    // The font noted before, when the note is readable and the font file is still the same;
    // otherwise nothing, with what was wrong in reason (empty when there was no note).
    static std::optional<FontChoice> Recall(const DataFolder& folder, std::string& reason);
    // Notes a font found now; false with the reason when it cannot be written (the game then
    // looks again on its next start, and nothing else is lost).
    static bool Remember(const DataFolder& folder, const FontChoice& choice, std::string& error);
};

}  // namespace Engine
