/*
 * Writes a path card's three labels, either from a location or with fixed texts for the dark. Both
 * ways write all three, so nothing of the previous fill stays on the card.
 */
#include "world/FillLocationPathInfo.h"

#include "engine/SceneObject.h"

#include <string>

#include "engine/ui/Text.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

namespace {

// A card may lack a label; its text is then dropped.
void Write(Engine::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void FillLocationPathInfo::Reflect(Engine::TypeInfo<FillLocationPathInfo>& type) {
    type.Field("title", &FillLocationPathInfo::title);
    type.Field("description", &FillLocationPathInfo::description);
    type.Field("bonuses", &FillLocationPathInfo::bonuses);
    type.Method("FillUIWithNightTimeInfo", &FillLocationPathInfo::FillUIWithNightTimeInfo);
}

void FillLocationPathInfo::FillUI(const ScenarioLocation& location) {
    Write(title, location.GetLocationName());
    Write(description, location.description);
    Write(bonuses, location.weaknessesDescription);
}

void FillLocationPathInfo::FillUIWithNightTimeInfo() {
    Write(title, "???");
    Write(description, "在这黑暗中看不到那个方向有什么。");
    // Emptied rather than skipped, since an earlier FillUI may have left text here.
    Write(bonuses, "");
}

}  // namespace TarnwickGame
