#pragma once
// The location page's weapons line: "WEAPONS: " and the weapons the survivor would hunt with.
// Written when shown and again every game hour, since items come and go while the page is up.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class HuntingHandler;

class ShowWeapon : public Engine::Component {
public:
    HuntingHandler* weaponHandler = nullptr;
    Engine::Text* description = nullptr;

    static void Reflect(Engine::TypeInfo<ShowWeapon>& type);

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace TarnwickGame
