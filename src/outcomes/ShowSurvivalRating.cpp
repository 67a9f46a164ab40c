/*
 * Puts the current survival rating into a text, read afresh from the achievement registry on each
 * call; activation, a change of player and an earned achievement all lead to the same method.
 */
#include "outcomes/ShowSurvivalRating.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "outcomes/AchievementHandler.h"

namespace TarnwickGame {

void ShowSurvivalRating::Reflect(Engine::TypeInfo<ShowSurvivalRating>& type) {
    type.Field("ratingText", &ShowSurvivalRating::ratingText)
        .Required()
        .Method("ShowRating", &ShowSurvivalRating::ShowRating)
        .Listens("ChangedPlayer", &ShowSurvivalRating::ShowRating)
        .Listens(AchievementHandler::EARNED_EVENT, &ShowSurvivalRating::OnEarned);
}

void ShowSurvivalRating::ShowRating() {
    AchievementHandler* registry = AchievementHandler::Instance(Ctx());
    // NO_RATING stands in when there is no registry.
    ratingText->SetText(registry ? registry->GetSurvivalRating() : AchievementHandler::NO_RATING);
}

}  // namespace TarnwickGame
