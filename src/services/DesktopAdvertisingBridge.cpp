/*
 * Writes each request's name to the log as information and does nothing else.
 */
#include "services/DesktopAdvertisingBridge.h"

#include "engine/Log.h"

namespace TarnwickGame {

void DesktopAdvertisingBridge::ShowAd(const std::string& requestName) {
    log_.Info("advertising: ad requested (" + requestName + "), none on the desktop");
}

}  // namespace TarnwickGame
