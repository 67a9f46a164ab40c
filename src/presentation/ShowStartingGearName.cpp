#include "presentation/ShowStartingGearName.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"

namespace TarnwickGame {

void ShowStartingGearName::Reflect(Engine::TypeInfo<ShowStartingGearName>& type) {
    type.Field("startingGear", &ShowStartingGearName::startingGear);
}

void ShowStartingGearName::Awake() {
    auto* label = RequireComponent<Engine::Text>("a Text label");
    if (!startingGear) {
        LogMissing("startingGear");
        return;
    }
    if (label) {
        label->SetText(startingGear->GetStartingGearName());
    }
}

}  // namespace TarnwickGame
