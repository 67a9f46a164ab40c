#pragma once
// The survivor's weapons: of those held, the best melee and the best ranged one, and the
// sentences that name them on the hunt screen and the location page.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GenericActionHandler;
class Weapon;

class HuntingHandler : public Engine::Component {
public:
    GenericActionHandler* genericActionHandler = nullptr;
    Engine::SceneObject* weaponTransform = nullptr;

    static void Reflect(Engine::TypeInfo<HuntingHandler>& type);

    bool HasMeleeWeapon();
    bool HasRangedWeapon();
    void UpdateBestWeapons();
    Weapon* GetBestMeleeWeapon();
    Weapon* GetBestRangedWeapon();
    int GetMeleeWeaponOddsToHit();
    int GetRangedWeaponOddsToHit();
    int GetRangedWeaponDamageClass();
    bool HasBestMeleeWeapon() const { return bestMeleeWeapon != nullptr; }
    bool HasBestRangedWeapon() const { return bestRangedWeapon != nullptr; }
    std::string GetWeaponsInUseText();
    std::string GetBestMeleeAndRangedWeaponsText();

protected:
    void Awake() override;

private:
    const std::vector<Weapon*>& Weapons();
    bool HasWeapon(bool ranged);
    Weapon* BestOf(bool ranged);

    std::vector<Weapon*> weaponList;
    bool listBuilt = false;
    Weapon* bestMeleeWeapon = nullptr;
    Weapon* bestRangedWeapon = nullptr;
};

}  // namespace TarnwickGame
