/*
 * Answers whether a weapon is held and what it is called, and takes one away on breaking, all
 * through the counter of the item behind it. Awake only logs a doubtful setup and lets the weapon
 * carry on.
 */
#include "wildlife/Weapon.h"

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void Weapon::Reflect(Engine::TypeInfo<Weapon>& type) {
    type.Field("isRangedWeapon", &Weapon::isRangedWeapon)
        .Field("accuracy", &Weapon::accuracy)
        .Field("damageClass", &Weapon::damageClass)
        .Field("remaining", &Weapon::remaining)
        .Required()
        .Field("oddsOfBreaking", &Weapon::oddsOfBreaking);
}

void Weapon::Awake() {
    Engine::SceneObject* parent = Object().Parent();
    if (!parent || parent->Name() != CONTAINER_NAME) {
        Logger().Error(Name() + " is a weapon outside the \"Weapons\" container", &Object());
    }
    // The unset default of -999 is caught here, while -998 and above pass.
    if (accuracy < -998) {
        Logger().Warning(
            "rangedAccuracy should be defined to be more than -999. weapon name: " + Name(),
            &Object());
    }
    if (damageClass < 0) {
        Logger().Warning("weapon damage class must be more than 0, weapon name: " + Name(),
                         &Object());
    }
}

bool Weapon::PlayerHasWeapon() const {
    return remaining && remaining->HasOneOrMoreRemaining();
}

std::string Weapon::GetWeaponName() const {
    return remaining ? remaining->GetItemName() : Name();
}

void Weapon::Break() {
    if (remaining) {
        // The count belongs to the item, so two weapons bound to the same counter both lose one.
        remaining->ReduceRemainingCountByOne();
    }
}

}  // namespace TarnwickGame
