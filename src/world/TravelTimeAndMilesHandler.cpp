/*
 * Works out the estimate for one generated path and writes it to a label. The update reads the
 * path's destination, stores hours and miles in the fields and builds the line from them, while
 * the reset zeroes the fields and leaves the label's text alone.
 */
#include "world/TravelTimeAndMilesHandler.h"

#include "engine/SceneObject.h"

#include <string>

#include "core/GameTimeTicks.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void TravelTimeAndMilesHandler::Reflect(Engine::TypeInfo<TravelTimeAndMilesHandler>& type) {
    type.Field("moveToLocationHandler", &TravelTimeAndMilesHandler::moveToLocationHandler)
        .Required();
    type.Field("nextLocationPath", &TravelTimeAndMilesHandler::nextLocationPath).Required();
    type.Field("gametime", &TravelTimeAndMilesHandler::gametime).Required();
    type.Field("travelmilesandhoursinfo", &TravelTimeAndMilesHandler::travelmilesandhoursinfo)
        .Required();
    type.Field("traveltime", &TravelTimeAndMilesHandler::traveltime);
    type.Field("miles", &TravelTimeAndMilesHandler::miles);
    type.Method("UpdateTravelTimeAndMiles", &TravelTimeAndMilesHandler::UpdateTravelTimeAndMiles);
    type.Method("ResetTravelTime", &TravelTimeAndMilesHandler::ResetTravelTime);
}

void TravelTimeAndMilesHandler::UpdateTravelTimeAndMiles() {
    // Until the path is generated its destination is not read, and the fields and label keep their
    // previous values.
    if (!nextLocationPath || !nextLocationPath->IsGenerated()) {
        return;
    }
    if (!moveToLocationHandler) {
        throw Engine::Error(Object().Name() + " has no moveToLocationHandler for the estimate");
    }
    const ScenarioLocation* location = nextLocationPath->arriveToLocation;
    // Only whole hours are kept: an estimate of 150 gives 2, which the line below shows as the
    // range 2-3.
    traveltime =
        moveToLocationHandler->GetWalkTimeEstimate(nextLocationPath->arriveToLocation) / 60;
    miles = location->closerToSafetyMiles;
    std::string line;
    // A final location has its message by day and night. Elsewhere the line stays empty at night,
    // which blanks the label; a null gametime counts as day.
    if (location->isFinalLocation) {
        line = "安全已近.";
    } else if (!(gametime && gametime->IsNight())) {
        line = std::to_string(miles) + " " + "英里" + " 拿 " + std::to_string(traveltime) + "-" +
               std::to_string(traveltime + 1) + " 小时" + " 行走";
    }
    if (travelmilesandhoursinfo) {
        travelmilesandhoursinfo->SetText(line);
    }
    Logger().Info("traveltime: " + std::to_string(traveltime), &Object());
    Logger().Info("miles: " + std::to_string(miles), &Object());
}

void TravelTimeAndMilesHandler::ResetTravelTime() {
    traveltime = 0;
    miles = 0;
}

}  // namespace TarnwickGame
