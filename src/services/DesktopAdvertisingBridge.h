#pragma once
// The advertising bridge of the desktop, which has no ads to show: each request is only written
// to the log, so that one can see when the game would have asked for one.
#include "services/AdvertisingBridge.h"

namespace Engine {
class Log;
}

namespace TarnwickGame {

class DesktopAdvertisingBridge : public AdvertisingBridge {
public:
    explicit DesktopAdvertisingBridge(Engine::Log& log) : log_(log) {}

    void ShowAd(const std::string& requestName) override;

private:
    Engine::Log& log_;
};

}  // namespace TarnwickGame
