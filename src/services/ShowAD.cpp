/*
 * Turns a press of the ad button into one request to the advertising bridge.
 */
#include "services/ShowAD.h"

#include "services/AdvertisingBridge.h"

namespace TarnwickGame {

void ShowAD::Reflect(Engine::TypeInfo<ShowAD>& type) {
    type.Method("ShowYS", &ShowAD::ShowYS);
}

void ShowAD::ShowYS() {
    AdvertisingBridge::Of(Ctx()).ShowAd(AD_REQUEST);
}

}  // namespace TarnwickGame
