/*
 * Calls through the pointers stored in the binding; with either one null it throws and calls
 * nothing.
 */
#include "engine/Binding.h"

#include <fmt/format.h>

#include "engine/Error.h"
#include "engine/TypeInfo.h"

namespace Engine {

void Binding::Invoke() const {
    if (!IsResolved()) {
        throw Error(
            fmt::format("the call {} is not bound to a component", call.empty() ? "(none)" : call));
    }
    method->call(self, argument);
}

}  // namespace Engine
