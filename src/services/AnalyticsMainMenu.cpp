/*
 * Sends an event without parameters when the click method is called, or nothing if there is no
 * analytics service.
 */
#include "services/AnalyticsMainMenu.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "services/AnalyticsService.h"

namespace TarnwickGame {

void AnalyticsMainMenu::ClickedDevNotice() {
    if (AnalyticsService* service = Ctx().Service<AnalyticsService>()) {
        service->CustomEvent("opened_dev_notice", {});
    }
}

}  // namespace TarnwickGame
