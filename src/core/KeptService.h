#pragma once
// A service of the context as a component that asks for it every frame keeps it: looked up again
// only after the context's services changed (a look-up by type hashes the type's name).
#include <cstdint>

#include "engine/Context.h"

namespace TarnwickGame {

template <class T>
class KeptService {
public:
    T* Of(const Engine::Context& context) const {
        if (version_ != context.ServicesVersion()) {
            service_ = context.Service<T>();
            version_ = context.ServicesVersion();
        }
        return service_;
    }

private:
    // No context has version 0, so the first ask looks up.
    mutable T* service_ = nullptr;
    mutable std::uint64_t version_ = 0;
};

}  // namespace TarnwickGame
