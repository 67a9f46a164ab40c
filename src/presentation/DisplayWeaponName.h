#pragma once
// The hunting screen's title: which weapon the survivor hunts with, the best one held.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class DisplayWeaponName : public Engine::Component {
public:
    MultipleRemaining* woodenSpear = nullptr;
    MultipleRemaining* rifle = nullptr;
    Engine::Text* weaponText = nullptr;

    static void Reflect(Engine::TypeInfo<DisplayWeaponName>& type);

private:
    void OnEnterHuntingScreen();
};

}  // namespace TarnwickGame
