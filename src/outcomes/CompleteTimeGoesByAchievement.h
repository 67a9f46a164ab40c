#pragma once
// The long-play achievement: once the game's play-time count passes 6000 seconds it is announced,
// once per loaded game (the achievement itself ignores it when already earned).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CompleteTimeGoesByAchievement : public Engine::Component {
public:
    static constexpr int PLAYTIME_SECONDS = 6000;
    static constexpr const char* UNLOCK_EVENT = "UnlockAchievementTimeGoesBy";

    MultipleRemaining* logPlaytime = nullptr;

    static void Reflect(Engine::TypeInfo<CompleteTimeGoesByAchievement>& type);

protected:
    void Update() override;

private:
    bool completed_ = false;
};

}  // namespace TarnwickGame
