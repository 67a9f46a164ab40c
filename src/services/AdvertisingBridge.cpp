/*
 * Looks up the context's bridge and, when a call finds none, provides a desktop one built on the
 * context's logger.
 */
#include "services/AdvertisingBridge.h"

#include <memory>

#include "engine/Context.h"
#include "services/DesktopAdvertisingBridge.h"

namespace TarnwickGame {

AdvertisingBridge& AdvertisingBridge::Of(Engine::Context& context) {
    if (auto* bridge = context.Service<AdvertisingBridge>()) {
        return *bridge;
    }
    return context.Provide<AdvertisingBridge>(
        std::make_unique<DesktopAdvertisingBridge>(context.Logger()));
}

}  // namespace TarnwickGame
