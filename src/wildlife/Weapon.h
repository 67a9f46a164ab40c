#pragma once
// One way the survivor can attack: melee or ranged, how much it adds to the odds to hit, how big an
// animal a hit of it kills. Sits under the "Weapons" container and names the item it needs; one
// item may be two weapons (a spear is thrust and thrown). A weapon that can break loses its item
// when the director's breaking roll says so after a use.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class Weapon : public Engine::Component {
public:
    static constexpr const char* CONTAINER_NAME = "Weapons";

    bool isRangedWeapon = false;
    int accuracy = -999;
    int damageClass = -1;
    // The item held; the weapon is held while the item's count is not 0.
    MultipleRemaining* remaining = nullptr;
    // Percent-like odds that a use breaks the item, against the director's breaking roll (which
    // never breaks anything on the easiest level). 0 never breaks.
    int oddsOfBreaking = 0;

    static void Reflect(Engine::TypeInfo<Weapon>& type);

    bool GetIsRangedWeapon() const { return isRangedWeapon; }
    bool GetIsMeleeWeapon() const { return !isRangedWeapon; }
    int GetAccuracy() const { return accuracy; }
    int GetDamageClass() const { return damageClass; }
    bool PlayerHasWeapon() const;
    std::string GetWeaponName() const;
    // Whether a use with this breaking roll breaks the item.
    bool BreaksWithRoll(int roll) const { return oddsOfBreaking > 0 && roll <= oddsOfBreaking; }
    // One item less: the weapon broke.
    void Break();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
