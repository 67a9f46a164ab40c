/*
 * Holds one offered destination and keeps its card in step with it. InitPath is the full route,
 * setting the location and then filling the card, while SetArriveToLocation changes the pointer
 * alone and leaves text and flag untouched.
 */
#include "world/NextLocationPath.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "world/FillLocationPathInfo.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void NextLocationPath::Reflect(Engine::TypeInfo<NextLocationPath>& type) {
    type.Field("arriveToLocation", &NextLocationPath::arriveToLocation);
    type.Field("fillLocationPathInfo", &NextLocationPath::fillLocationPathInfo);
    type.Field("pathInitCompleted", &NextLocationPath::pathInitCompleted);
    type.Method("InitTexts", &NextLocationPath::InitTexts);
    type.Method("ShowDayTimeDescription", &NextLocationPath::ShowDayTimeDescription);
    type.Method("ShowNightTimeDescription", &NextLocationPath::ShowNightTimeDescription);
}

void NextLocationPath::InitPath(ScenarioLocation* location) {
    // Must come before InitTexts, which reads the destination to fill the card and skips the card
    // when it is null.
    arriveToLocation = location;
    InitTexts();
    pathInitCompleted = true;
}

// May return null after the warning, so callers must check.
ScenarioLocation* NextLocationPath::GetArriveToLocation() const {
    if (!arriveToLocation) {
        Logger().Warning("arrive to location has not been generated", &Object());
    }
    return arriveToLocation;
}

// Day text is used whatever the hour; a caller that wants the night card asks for it after
// InitPath.
void NextLocationPath::InitTexts() {
    ShowDayTimeDescription();
}

void NextLocationPath::ShowDayTimeDescription() {
    if (fillLocationPathInfo && arriveToLocation) {
        fillLocationPathInfo->FillUI(*arriveToLocation);
    }
}

// Needs no destination, as the night card is filled without one.
void NextLocationPath::ShowNightTimeDescription() {
    if (fillLocationPathInfo) {
        fillLocationPathInfo->FillUIWithNightTimeInfo();
    }
}

}  // namespace TarnwickGame
