/*
 * Formats the message for the base class and keeps offset and reason separately.
 */
#include "engine/nrbf/FormatError.h"

#include <fmt/format.h>

namespace Engine::Nrbf {

FormatError::FormatError(std::size_t offset, const std::string& reason)
    : Engine::Error(fmt::format("byte {}: {}", offset, reason)), offset_(offset), reason_(reason) {}

}  // namespace Engine::Nrbf
