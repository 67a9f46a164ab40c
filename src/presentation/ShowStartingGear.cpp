/*
 * Follows the selected gear's name and writes its display form to a text. Update polls for a
 * change, and the search through the choices runs only when the name differs from the last one
 * written.
 */
#include "presentation/ShowStartingGear.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "presentation/StartingGearShownName.h"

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
    // The flag forces the first write: an empty name would otherwise equal the initial shownName
    // and be skipped.
    if (shown && name == shownName) {
        return;
    }
    // Stores the raw name, not the display form, because the next comparison is made with the raw
    // name.
    shownName = name;
    shown = true;
    gearname->SetText(ShownNameOf(name));
}

std::string ShowStartingGear::ShownNameOf(const std::string& name) const {
    if (Engine::SceneObject* choices = gear->startingGearTransform) {
        for (std::size_t i = 0; i < choices->ChildCount(); ++i) {
            Engine::SceneObject* choice = choices->Child(i);
            if (choice->Name() != name) {
                continue;
            }
            if (auto* shown = choice->GetComponent<StartingGearShownName>()) {
                return shown->shownName;
            }
        }
    }
    // Reached when no choice matches or a match has no display name.
    return name;
}

}  // namespace TarnwickGame
