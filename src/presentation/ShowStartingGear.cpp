#include "presentation/ShowStartingGear.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"

namespace TarnwickGame {

void ShowStartingGear::Reflect(Engine::TypeInfo<ShowStartingGear>& type) {
    type.Field("gear", &ShowStartingGear::gear)
        .Required()
        .Field("gearname", &ShowStartingGear::gearname)
        .Required();
}

void ShowStartingGear::Awake() {
    Refresh();
}

void ShowStartingGear::Update() {
    Refresh();
}

void ShowStartingGear::Refresh() {
    if (!gear || !gearname) {
        return;
    }
    const std::string& name = gear->GetStartingGearName();
    if (shown && name == shownName) {
        return;
    }
    shownName = name;
    shown = true;
    gearname->SetText(WidgetSupport::UpperCaseAscii(name));
}

}  // namespace TarnwickGame
