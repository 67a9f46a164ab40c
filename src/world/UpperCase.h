#pragma once
// Location and scenario names are compared and shown in capitals. Only ASCII letters change:
// Chinese names have no case and must pass through byte for byte.
#include <string>
#include <string_view>

namespace TarnwickGame {

inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace TarnwickGame
