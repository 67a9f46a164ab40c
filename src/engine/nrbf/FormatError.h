#pragma once
// A save file that cannot be read: where in the bytes it went wrong and what was wrong there.
// The message reads "byte OFFSET: REASON" so that one line tells a player or a modder where to
// look.
#include <cstddef>
#include <string>

#include "engine/Error.h"

namespace Engine::Nrbf {

class FormatError : public Engine::Error {
public:
    FormatError(std::size_t offset, const std::string& reason);

    std::size_t Offset() const { return offset_; }
    const std::string& Reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

}  // namespace Engine::Nrbf
