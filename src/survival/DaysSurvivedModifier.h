#pragma once
// Counts the days survived: one more each morning, then "SurvivedAnotherDay" for whoever keeps
// score of it.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class DaysSurvivedModifier : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<DaysSurvivedModifier>& type);

protected:
    void Awake() override;

private:
    void OnDayBegins();

    MultipleRemaining* daysSurvived = nullptr;
    Engine::EventId survivedAnotherDayId;
};

}  // namespace TarnwickGame
