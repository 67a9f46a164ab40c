/*
 * Looks through the weapons under weaponTransform for those the player holds, picks one melee and
 * one ranged weapon, and reports their figures and names. The two picks are kept in fields but can
 * go stale when the player gains or loses a weapon, so the methods that read them run
 * UpdateBestWeapons first. Having no weapon is told as null, 0, -1 or a text, depending on the
 * method.
 */
#include "wildlife/HuntingHandler.h"

#include "actions/GenericActionHandler.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "presentation/TextHighlighter.h"
#include "wildlife/Weapon.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

namespace {

std::string Marked(const std::string& name) {
    return TextHighlighter::GetHighlighted(UpperCase(name));
}

}  // namespace

void HuntingHandler::Reflect(Engine::TypeInfo<HuntingHandler>& type) {
    type.Field("genericActionHandler", &HuntingHandler::genericActionHandler)
        .Field("weaponTransform", &HuntingHandler::weaponTransform)
        .Required();
}

// Builds the weapon list early; a method called before this builds it itself.
void HuntingHandler::Awake() {
    (void)Weapons();
}

// The list is built once, on the first call that finds weaponTransform set, and keeps plain
// pointers. Weapons added under it later are not seen, and the listed ones must stay alive as long
// as the list is used.
const std::vector<Weapon*>& HuntingHandler::Weapons() {
    if (!listBuilt && weaponTransform) {
        listBuilt = true;
        for (const auto& child : weaponTransform->Children()) {
            if (auto* weapon = child->GetComponent<Weapon>()) {
                weaponList.push_back(weapon);
            }
        }
    }
    return weaponList;
}

// Stops at the first held weapon of the kind. Accuracy and damage play no part, so this can be
// true while BestOf finds none.
bool HuntingHandler::HasWeapon(bool ranged) {
    for (Weapon* weapon : Weapons()) {
        if (!ranged) {
            Logger().Info("checking for weapon...", &weapon->Object());
        }
        if (weapon->GetIsRangedWeapon() == ranged && weapon->PlayerHasWeapon()) {
            return true;
        }
    }
    return false;
}

bool HuntingHandler::HasMeleeWeapon() {
    return HasWeapon(false);
}

bool HuntingHandler::HasRangedWeapon() {
    return HasWeapon(true);
}

Weapon* HuntingHandler::BestOf(bool ranged) {
    // The choice is the last held weapon that raised either best-so-far figure, so a weapon of
    // the right kind with both figures below 0 is never chosen.
    Weapon* choice = nullptr;
    int bestAccuracy = -1;
    int bestDamage = -1;
    for (Weapon* weapon : Weapons()) {
        if (weapon->GetIsRangedWeapon() != ranged || !weapon->PlayerHasWeapon()) {
            continue;
        }
        // Both tests are strict, so a tie keeps the earlier weapon. With accuracy 30 and damage 1
        // first, then accuracy 20 and damage 3, the second raises the damage figure and is chosen;
        // a third with 35 and 1 raises accuracy and replaces it.
        if (weapon->GetAccuracy() > bestAccuracy) {
            choice = weapon;
            bestAccuracy = weapon->GetAccuracy();
        }
        if (weapon->GetDamageClass() > bestDamage) {
            choice = weapon;
            bestDamage = weapon->GetDamageClass();
        }
    }
    return choice;
}

void HuntingHandler::UpdateBestWeapons() {
    bestMeleeWeapon = BestOf(false);
    bestRangedWeapon = BestOf(true);
}

Weapon* HuntingHandler::GetBestMeleeWeapon() {
    UpdateBestWeapons();
    return HasMeleeWeapon() ? bestMeleeWeapon : nullptr;
}

Weapon* HuntingHandler::GetBestRangedWeapon() {
    UpdateBestWeapons();
    return HasRangedWeapon() ? bestRangedWeapon : nullptr;
}

int HuntingHandler::GetMeleeWeaponOddsToHit() {
    UpdateBestWeapons();
    return bestMeleeWeapon ? bestMeleeWeapon->GetAccuracy() : 0;
}

int HuntingHandler::GetRangedWeaponOddsToHit() {
    UpdateBestWeapons();
    return bestRangedWeapon ? bestRangedWeapon->GetAccuracy() : 0;
}

int HuntingHandler::GetRangedWeaponDamageClass() {
    UpdateBestWeapons();
    // -1 keeps having no ranged weapon apart from a damage class of 0.
    return HasRangedWeapon() && bestRangedWeapon ? bestRangedWeapon->GetDamageClass() : -1;
}

std::string HuntingHandler::GetWeaponsInUseText() {
    UpdateBestWeapons();
    // The pointer test matters when the only held melee weapon has both figures below 0:
    // HasMeleeWeapon is true, yet there is no choice to read a name from.
    const bool melee = HasMeleeWeapon() && bestMeleeWeapon;
    const bool ranged = HasRangedWeapon() && bestRangedWeapon;
    if (melee && ranged) {
        const std::string meleeName = bestMeleeWeapon->GetWeaponName();
        const std::string rangedName = bestRangedWeapon->GetWeaponName();
        // A name shared by both picks is listed once.
        return meleeName == rangedName ? meleeName : meleeName + ", " + rangedName;
    }
    if (ranged) {
        return bestRangedWeapon->GetWeaponName();
    }
    if (melee) {
        return bestMeleeWeapon->GetWeaponName();
    }
    return "none";
}

std::string HuntingHandler::GetBestMeleeAndRangedWeaponsText() {
    UpdateBestWeapons();
    const bool melee = HasMeleeWeapon() && bestMeleeWeapon;
    const bool ranged = HasRangedWeapon() && bestRangedWeapon;
    if (melee && ranged) {
        const std::string meleeName = bestMeleeWeapon->GetWeaponName();
        const std::string rangedName = bestRangedWeapon->GetWeaponName();
        // Equal names are told as one weapon that serves at both ranges.
        if (meleeName == rangedName) {
            return "我有 " + Marked(rangedName) + " 我可以用于远程攻击或近距离攻击. ";
        }
        return "我有远程武器 " + Marked(rangedName) + " 和 " + Marked(meleeName) +
               " 用于近距离攻击。 ";
    }
    if (melee) {
        return "我有 " + Marked(bestMeleeWeapon->GetWeaponName()) + " 我可以近距离使用. ";
    }
    if (ranged) {
        return "我有远程武器 " + Marked(bestRangedWeapon->GetWeaponName()) + ". ";
    }
    return "嗯... 我身上没有任何武器 ";
}

}  // namespace TarnwickGame
