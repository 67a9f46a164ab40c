/*
 * Exposes two content addresses and their button methods by name, and sends both through one
 * static check before the platform opens them.
 */
#include "services/VisitWebsite.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void VisitWebsite::Reflect(Engine::TypeInfo<VisitWebsite>& type) {
    type.Field("homePageUrl", &VisitWebsite::homePageUrl)
        .Required()
        .Field("betaInfoUrl", &VisitWebsite::betaInfoUrl)
        .Required()
        .Method("VisitHomePage", &VisitWebsite::VisitHomePage)
        .Method("VisiBetaInfoWWW", &VisitWebsite::VisiBetaInfoWWW);
}

void VisitWebsite::OpenWebAddress(const Engine::Component& from, const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        from.Logger().Error("not a web address: \"" + url + "\"", &from.Object());
        return;
    }
    if (Engine::Platform* platform = from.Ctx().Service<Engine::Platform>()) {
        platform->OpenUrl(url);
    }
}

}  // namespace TarnwickGame
