/*
 * Adds elapsed whole seconds of real time to a counter. OnEnable sets the starting second, and
 * each Update measures from countedSecond, moves it on and adds the difference only while the game
 * is neither over nor paused.
 */
#include "presentation/UpdatePlaytime.h"

#include <algorithm>
#include <cmath>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void UpdatePlaytime::Reflect(Engine::TypeInfo<UpdatePlaytime>& type) {
    type.Field("gamestate", &UpdatePlaytime::gamestate)
        .Required()
        .Field("gametime", &UpdatePlaytime::gametime)
        .Required();
}

void UpdatePlaytime::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void UpdatePlaytime::OnEnable() {
    // Time spent with the counter switched off is not play time.
    countedSecond = static_cast<std::int64_t>(std::floor(Clock().realtimeSinceStartup));
}

void UpdatePlaytime::Update() {
    const auto second = static_cast<std::int64_t>(std::floor(Clock().realtimeSinceStartup));
    if (remaining && gamestate && gametime && !gamestate->GetIsGameOver() &&
        !gametime->IsPaused()) {
        // Asks for the next whole second: at 12.4 s with 12 counted, that is 13.
        WantFrameAt(static_cast<double>(std::max(second, countedSecond) + 1));
    }
    if (second <= countedSecond) {
        return;
    }
    const auto passed = second - countedSecond;
    // Moved on before the checks below, so seconds that pass during a pause are dropped and not
    // added on resuming.
    countedSecond = second;
    if (!remaining || !gamestate || !gametime) {
        return;
    }
    if (gamestate->GetIsGameOver() || gametime->IsPaused()) {
        return;
    }
    // Each whole second counts once, also when one long frame spans several.
    remaining->IncreaseRemainingCountBy(static_cast<int>(passed));
}

}  // namespace TarnwickGame
