/*
 * Puts the hunting handler's weapons text on a label. Awake, OnEnable and the two events all end
 * in Refresh, which rewrites the whole line, so repeated calls add nothing.
 */
#include "presentation/ShowWeapon.h"

#include "engine/SceneObject.h"

#include "engine/ui/Text.h"
#include "wildlife/HuntingHandler.h"

namespace TarnwickGame {

void ShowWeapon::Reflect(Engine::TypeInfo<ShowWeapon>& type) {
    type.Field("weaponHandler", &ShowWeapon::weaponHandler)
        .Required()
        .Field("description", &ShowWeapon::description)
        .Required()
        .Listens("HourPassed", &ShowWeapon::Refresh)
        .Listens("CompletedPopulatingCurrentLocation", &ShowWeapon::Refresh);
}

// With either field unset the label keeps the text it had.
void ShowWeapon::Refresh() {
    if (weaponHandler && description) {
        description->SetText("WEAPONS: " + weaponHandler->GetWeaponsInUseText());
    }
}

}  // namespace TarnwickGame
