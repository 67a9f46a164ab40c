#pragma once
// The publisher's advertising bridge: the game asks it to show its ad by a request name and goes
// on at once, relying on nothing it does. A platform puts its bridge into the context
// (`context.Provide<AdvertisingBridge>(...)`); where none was put in, `Of` puts in the desktop
// one, which shows nothing.
#include <string>

namespace Engine {
class Context;
}

namespace TarnwickGame {

class AdvertisingBridge {
public:
    virtual ~AdvertisingBridge() = default;
    // Asks for the ad of this request; returns before anything is shown.
    virtual void ShowAd(const std::string& requestName) = 0;

    // The bridge of this run, the desktop one unless a platform gave another.
    static AdvertisingBridge& Of(Engine::Context& context);
};

}  // namespace TarnwickGame
