#include "gamestate/InitRemainingOnNewGame.h"

#include <climits>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void InitRemainingOnNewGame::Reflect(Engine::TypeInfo<InitRemainingOnNewGame>& type) {
    type.Field("remaining", &InitRemainingOnNewGame::remaining).Required();
    type.Field("initialValueOnNewGame", &InitRemainingOnNewGame::initialValueOnNewGame);
    type.Field("useRandom", &InitRemainingOnNewGame::useRandom);
    type.Field("minimumValue", &InitRemainingOnNewGame::minimumValue);
    type.Field("maximumValue", &InitRemainingOnNewGame::maximumValue);
    type.Method("InitValue", &InitRemainingOnNewGame::InitValue);
}

void InitRemainingOnNewGame::Awake() {
    if (useRandom && minimumValue > maximumValue) {
        Logger().Error(Name() + " has minimumValue " + std::to_string(minimumValue) +
                           " above maximumValue " + std::to_string(maximumValue),
                       &Object());
    }
}

int InitRemainingOnNewGame::StartingValue() {
    if (!useRandom) {
        return initialValueOnNewGame;
    }
    // A reversed range is reported at first activation; the minimum is the sensible fallback.
    if (minimumValue >= maximumValue) {
        return minimumValue;
    }
    // Both ends are included; a maximum of INT_MAX cannot be moved one up, and loses nothing
    // that matters by staying out of the draw.
    return Rng().Range(minimumValue, maximumValue == INT_MAX ? maximumValue : maximumValue + 1);
}

void InitRemainingOnNewGame::InitValue() {
    if (!remaining) {
        throw Engine::Error(Name() + " has no remaining counter to initialize");
    }
    const int value = StartingValue();
    Logger().Info("initializing: " + remaining->Object().Name() + " to be:" + std::to_string(value),
                  &Object());
    remaining->SetRemainingCountTo(value);
}

}  // namespace TarnwickGame
