#include "presentation/DisplayWeaponName.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

using W = DisplayWeaponName;

void DisplayWeaponName::Reflect(Engine::TypeInfo<DisplayWeaponName>& type) {
    type.Field("woodenSpear", &W::woodenSpear)
        .Field("rifle", &W::rifle)
        .Field("weaponText", &W::weaponText)
        .Listens("EnterHuntingScreen");
}

void DisplayWeaponName::Awake() {
    if (!woodenSpear) {
        LogMissing("woodenSpear");
    }
    if (!rifle) {
        LogMissing("rifle");
    }
    if (!weaponText) {
        LogMissing("weaponText");
    }
}

void DisplayWeaponName::OnEnable() {
    Listen("EnterHuntingScreen", &W::OnEnterHuntingScreen);
}

void DisplayWeaponName::OnDisable() {
    StopListening("EnterHuntingScreen", &W::OnEnterHuntingScreen);
}

void DisplayWeaponName::OnEnterHuntingScreen() {
    if (!weaponText) {
        return;
    }
    const char* text = "HUNTING WITHOUT A WEAPON";
    if (woodenSpear && woodenSpear->GetRemainingCount() > 0) {
        text = "HUNTING WITH A WOODEN SPEAR";
    }
    if (rifle && rifle->GetRemainingCount() > 0) {
        text = "HUNTING WITH A RIFLE";
    }
    weaponText->SetText(text);
}

}  // namespace TarnwickGame
