#pragma once
// Hand-made record bytes for the reader's tests: each helper is one field or one record prefix,
// so a test case reads as the file it builds.
#include <cstdint>
#include <string>
#include <string_view>

namespace NrbfBytes {

inline std::string U8(int value) {
    return std::string(1, static_cast<char>(value));
}

inline std::string I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((bits >> shift) & 0xFF);
    }
    return out;
}

// A length-prefixed text (lengths below 128).
inline std::string Str(std::string_view text) {
    return U8(static_cast<int>(text.size())) + std::string(text);
}

inline std::string Header(std::int32_t root = 1) {
    return U8(0) + I32(root) + I32(-1) + I32(1) + I32(0);
}
inline std::string Library(std::int32_t id = 2) {
    return U8(12) + I32(id) + Str("Lib");
}
inline std::string End() {
    return U8(11);
}
inline std::string String(std::int32_t id, std::string_view text) {
    return U8(6) + I32(id) + Str(text);
}
inline std::string Ref(std::int32_t id) {
    return U8(9) + I32(id);
}
inline std::string Null() {
    return U8(10);
}

// Class "Note" with one string member "text" in library 2; its value follows.
inline std::string Note(std::int32_t id) {
    return U8(5) + I32(id) + Str("Note") + I32(1) + Str("text") + U8(1) + I32(2);
}
// Class "Box" with one member "inner" of class "Box" in library 2; its value follows.
inline std::string Box(std::int32_t id) {
    return U8(5) + I32(id) + Str("Box") + I32(1) + Str("inner") + U8(4) + Str("Box") + I32(2) +
           I32(2);
}
// Class "Count" with an int member "n" and a bool member "on"; the values follow.
inline std::string Count(std::int32_t id) {
    return U8(5) + I32(id) + Str("Count") + I32(2) + Str("n") + Str("on") + U8(0) + U8(0) + U8(8) +
           U8(1) + I32(2);
}
// A single array of length elements of class "Note" in library 2; the elements follow.
inline std::string NoteArray(std::int32_t id, std::int32_t length) {
    return U8(7) + I32(id) + U8(0) + I32(1) + I32(length) + U8(4) + Str("Note") + I32(2);
}

}  // namespace NrbfBytes
