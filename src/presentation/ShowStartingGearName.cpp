/*
 * Copies the selected gear's name to a label once, on waking; later changes of the choice are not
 * followed.
 */
#include "presentation/ShowStartingGearName.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"

namespace TarnwickGame {

void ShowStartingGearName::Reflect(Engine::TypeInfo<ShowStartingGearName>& type) {
    type.Field("startingGear", &ShowStartingGearName::startingGear).Required();
}

// The raw name is written, without looking for a display name.
void ShowStartingGearName::Awake() {
    auto* label = RequireComponent<Engine::Text>("a Text label");
    if (label) {
        label->SetText(startingGear->GetStartingGearName());
    }
}

}  // namespace TarnwickGame
