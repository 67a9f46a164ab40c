#pragma once
// Heavy work on an empty stomach and a cold body may make the survivor collapse; the clock then
// loses an hour to it.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class PassingOutHandler : public Engine::Component {
public:
    static constexpr int DANGER_BODY_HEAT_AT_MOST = 100;

    MultipleRemaining* calories = nullptr;
    MultipleRemaining* bodyheat = nullptr;
    int oddsOfCollapsing = 50;  // a collapse when the draw of 1 to 99 is at most this
    Engine::SceneObject* passingOutGO = nullptr;

    static void Reflect(Engine::TypeInfo<PassingOutHandler>& type);

    bool HasCalories() const { return calories && calories->GetRemainingCount() != 0; }
    bool IsInDangerOfPassingOut() const {
        return calories && bodyheat && calories->GetRemainingCount() == 0 &&
               bodyheat->GetRemainingCount() <= DANGER_BODY_HEAT_AT_MOST;
    }

protected:
    void Awake() override;

private:
    void OnCompletedHeavyWork();

    Engine::EventId passedOutId;
};

}  // namespace TarnwickGame
