#pragma once
// Venom: it grows by one each game hour, and a rest may cure two of it. At three the survivor
// dies of it, announced once, at the next frame.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class SnakeBiteModifier : public Engine::Component {
public:
    static constexpr int DEADLY_VENOM = 3;
    static constexpr int CURED_BY_REST = 2;

    MultipleRemaining* snakebite = nullptr;
    Engine::SceneObject* snakebiteDeathGO = nullptr;
    int oddsOfHealingSnakebite = 30;  // a cure when the draw of 1 to 99 is below this
    bool gameover = false;            // the death by venom has been raised

    static void Reflect(Engine::TypeInfo<SnakeBiteModifier>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnHourPassed();
    void OnRest();

    Engine::EventId deathByVenomId;
};

}  // namespace TarnwickGame
