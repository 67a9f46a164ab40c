/*
 * Hands the store address, a required field set in the content, to VisitWebsite together with this
 * component as the caller.
 */
#include "services/GoToGooglePlay.h"

#include "services/VisitWebsite.h"

namespace TarnwickGame {

void GoToGooglePlay::Reflect(Engine::TypeInfo<GoToGooglePlay>& type) {
    type.Field("storePageUrl", &GoToGooglePlay::storePageUrl)
        .Required()
        .Method("OpenGooglePlayURL", &GoToGooglePlay::OpenGooglePlayURL);
}

void GoToGooglePlay::OpenGooglePlayURL() {
    VisitWebsite::OpenWebAddress(*this, storePageUrl);
}

}  // namespace TarnwickGame
