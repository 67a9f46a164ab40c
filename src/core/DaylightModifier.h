#pragma once
// The day cycle. Sits on the daylight counter, whose count is the game minutes left until the next
// day begins (1440 at daybreak). On every "GameTimeMinutesPassed" it counts down and raises
// "DayBegins", "NightBegins", "AboutMidNightBegins" and "AboutMidDayBegins" as each moment is
// crossed, from inside the minute event.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class DaylightModifier : public Engine::Component {
public:
    static constexpr int MINUTES_PER_DAY = 1440;
    static constexpr int NIGHT_BEGINS_AT = 720;
    static constexpr int ABOUT_MIDNIGHT_AT = 600;
    static constexpr int ABOUT_MIDDAY_AT = 1100;

    static void Reflect(Engine::TypeInfo<DaylightModifier>& type);

protected:
    void Awake() override;

private:
    void OnMinutesPassed(int minutes);

    MultipleRemaining* dayminutes = nullptr;
    Engine::EventId dayBeginsId;
    Engine::EventId nightBeginsId;
    Engine::EventId aboutMidNightId;
    Engine::EventId aboutMidDayId;
};

}  // namespace TarnwickGame
