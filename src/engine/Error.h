#pragma once
// A configuration fault or a broken contract. Thrown where it happens, caught by the frame loop
// around each component call, logged with the scene object's name; the loop then goes on.
#include <stdexcept>
#include <string>

namespace Engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
