#pragma once
// Saves the game once an action that passed game time has spent it (a walk, a night's sleep, an
// hour of gathering wood): what the player did is kept even if the game is killed right after.
// The clock spends an action's time over a few frames; the save is asked for on the frame it is
// all spent, so the game is saved as the action left it, and only once for each action.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameStateHandler;
class GameTimeTicks;

class SaveAfterTimePasses : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    GameStateHandler* gamestate = nullptr;

    static void Reflect(Engine::TypeInfo<SaveAfterTimePasses>& type);

protected:
    void Update() override;

private:
    bool spendingTime = false;
};

}  // namespace TarnwickGame
