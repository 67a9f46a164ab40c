#pragma once
// The slot buttons of the main menu: each switches the shared profile to its slot.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class PlayerProfileSelector : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<PlayerProfileSelector>& type);

    void SelectPlayer1() { Select(1); }
    void SelectPlayer2() { Select(2); }
    void SelectPlayer3() { Select(3); }

private:
    void Select(int playerId);
};

}  // namespace TarnwickGame
