#pragma once
// Counts the seconds of real time played into the counter on this scene object, while a game is
// on and its clock runs.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameStateHandler;
class GameTimeTicks;
class MultipleRemaining;

class UpdatePlaytime : public Engine::Component {
public:
    GameStateHandler* gamestate = nullptr;
    GameTimeTicks* gametime = nullptr;

    static void Reflect(Engine::TypeInfo<UpdatePlaytime>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
    std::int64_t countedSecond = 0;  // the whole real second reached when last counted
};

}  // namespace TarnwickGame
