/*
 * Writes an achievement's title and description into the two texts of one list row.
 */
#include "outcomes/AchievementUIitem.h"

#include "engine/ui/Text.h"

namespace TarnwickGame {

void AchievementUIitem::Reflect(Engine::TypeInfo<AchievementUIitem>& type) {
    type.Field("title", &AchievementUIitem::title)
        .Required()
        .Field("description", &AchievementUIitem::description)
        .Required();
}

void AchievementUIitem::Fill(const std::string& titleText, const std::string& descriptionText) {
    // Each text is tested on its own, so a row that lacks one still shows the other.
    if (title) {
        title->SetText(titleText);
    }
    if (description) {
        description->SetText(descriptionText);
    }
}

}  // namespace TarnwickGame
