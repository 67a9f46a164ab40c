/*
 * Shows an earned achievement's title in a box for SHOW_SECONDS: the earned event runs Show, which
 * starts a timer that ends in Hide.
 */
#include "outcomes/AchievementPopup.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outcomes/AchievementHandler.h"

namespace TarnwickGame {

void AchievementPopup::Reflect(Engine::TypeInfo<AchievementPopup>& type) {
    type.Field("popupGO", &AchievementPopup::popupGO)
        .Required()
        .Field("titleText", &AchievementPopup::titleText)
        .Required()
        .Method("Hide", &AchievementPopup::Hide)
        .Listens(AchievementHandler::EARNED_EVENT, &AchievementPopup::Show);
}

void AchievementPopup::Show(const std::string& title) {
    titleText->SetText(title);
    popupGO->SetActive(true);
    // Drops the countdown of an earlier title. Left running, it would hide a title that arrives at
    // second 3 after one second instead of four.
    Routine().Cancel(hiding_);
    hiding_ = Routine().After(
        SHOW_SECONDS, [this] { Hide(); }, this);
}

void AchievementPopup::Hide() {
    Routine().Cancel(hiding_);
    hiding_ = 0;
    popupGO->SetActive(false);
}

void AchievementPopup::OnDisable() {
    if (popupGO) {
        popupGO->SetActive(false);
    }
}

}  // namespace TarnwickGame
