/*
 * Builds the rows of the achievement list from the registry and writes the rating line. Populate
 * does its work only while isPopulated is false; the ChangedPlayer event clears that flag, so the
 * next call builds the rows again. Each row is a copy of one of two templates, placed under
 * achievementsTransform and filled through its AchievementUIitem.
 */
#include "outcomes/AchievementUIpopulator.h"

#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outcomes/Achievement.h"
#include "outcomes/AchievementHandler.h"
#include "outcomes/AchievementUIitem.h"

namespace TarnwickGame {

void AchievementUIpopulator::Reflect(Engine::TypeInfo<AchievementUIpopulator>& type) {
    using T = AchievementUIpopulator;
    type.Field("completedAchievementTemplate", &T::completedAchievementTemplate)
        .Required()
        .Field("notCompletedAchievementTemplate", &T::notCompletedAchievementTemplate)
        .Required()
        .Field("achievementsTransform", &T::achievementsTransform)
        .Required()
        .Field("currentRatingText", &T::currentRatingText)
        .Required()
        .Field("isPopulated", &T::isPopulated)
        .Method("Populate", &T::Populate)
        .Listens("ChangedPlayer", &T::OnChangedPlayer);
}

std::string AchievementUIpopulator::RatingLine(const std::string& rating,
                                               const std::string& maximum) {
    return "当前完成挑战 " + rating + " (最大额定值为 " + maximum + ")";
}

void AchievementUIpopulator::Populate() {
    if (isPopulated) {
        return;
    }
    // Looked up before the old rows go, so a missing registry throws with the list untouched and
    // isPopulated still false.
    AchievementHandler* registry = AchievementHandler::Instance(Ctx());
    if (!registry) {
        throw Engine::Error(Name() + " has no achievement registry to show");
    }
    // A refill after a change of player would otherwise add its rows to those of the previous one.
    for (const auto& row : achievementsTransform->Children()) {
        row->Destroy();
    }
    for (Achievement* achievement : registry->GetAllAchievements()) {
        const Engine::SceneObject& rowTemplate = achievement->IsCompleted()
                                                     ? *completedAchievementTemplate
                                                     : *notCompletedAchievementTemplate;
        Engine::SceneObject* row = Engine::Instantiate(rowTemplate, achievementsTransform);
        // The templates wait hidden; their copies take the list's layout.
        row->SetActive(true);
        if (auto* item = row->GetComponent<AchievementUIitem>()) {
            item->Fill(achievement->achievementTitle, achievement->achievementDescription);
        }
    }
    // Set after the loop, so an exception while the rows are built leaves the flag false and the
    // next call starts over.
    isPopulated = true;
    currentRatingText->SetText(
        RatingLine(registry->GetSurvivalRating(), registry->GetMaxSurvivalRating()));
}

}  // namespace TarnwickGame
