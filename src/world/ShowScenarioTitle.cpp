/*
 * Writes the name during Awake, so the scenario must already be current by then; nothing here
 * refreshes the label if it changes later.
 */
#include "world/ShowScenarioTitle.h"

#include "engine/SceneObject.h"

#include "engine/ui/Text.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void ShowScenarioTitle::Reflect(Engine::TypeInfo<ShowScenarioTitle>& type) {
    type.Field("scenarioHandler", &ShowScenarioTitle::scenarioHandler).Required();
}

void ShowScenarioTitle::Awake() {
    scenarioTitle = RequireComponent<Engine::Text>("a text label");
    if (scenarioTitle) {
        scenarioTitle->SetText(scenarioHandler->GetCurrentScenarioName());
    }
}

}  // namespace TarnwickGame
