/*
 * Walks the text once from the front, stepping over ASCII and decoding each longer sequence in
 * full, and stops at the first one that breaks a rule. The offset returned is that of the
 * sequence's lead byte, even when a later byte is the bad one.
 */
#include "engine/nrbf/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Engine::Nrbf {

std::optional<std::size_t> Utf8::FirstInvalidByte(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Names and counters are plain ASCII: take eight such bytes at a time.
        if (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            // A top bit set in any of the eight bytes fails this test, whatever the machine's byte
            // order.
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t point = 0;
        // The least code point that needs this length: C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        std::uint32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            smallest = 0x10000;
        } else {
            return i;
        }
        // Must come before the loop, which would otherwise read past the end.
        if (size - i < length) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            point = (point << 6) | (next & 0x3F);
        }
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return i;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace Engine::Nrbf
