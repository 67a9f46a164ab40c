/*
 * Chooses one of three lines from the spear and rifle counts each time EnterHuntingScreen arrives;
 * a count that changes later shows at the next such event.
 */
#include "presentation/DisplayWeaponName.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

using W = DisplayWeaponName;

void DisplayWeaponName::Reflect(Engine::TypeInfo<DisplayWeaponName>& type) {
    type.Field("woodenSpear", &W::woodenSpear)
        .Required()
        .Field("rifle", &W::rifle)
        .Required()
        .Field("weaponText", &W::weaponText)
        .Required();
    type.Listens("EnterHuntingScreen", &W::OnEnterHuntingScreen);
}

void DisplayWeaponName::OnEnterHuntingScreen() {
    if (!weaponText) {
        return;
    }
    const char* text = "HUNTING WITHOUT A WEAPON";
    if (woodenSpear && woodenSpear->GetRemainingCount() > 0) {
        text = "HUNTING WITH A WOODEN SPEAR";
    }
    // Tested after the spear so that the rifle's line wins when both counts are above zero.
    if (rifle && rifle->GetRemainingCount() > 0) {
        text = "HUNTING WITH A RIFLE";
    }
    weaponText->SetText(text);
}

}  // namespace TarnwickGame
