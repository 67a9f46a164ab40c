#pragma once
// The estimate line of one path card: miles toward safety and hours of walking, by day only.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GameTimeTicks;
class MoveToLocationHandler;
class NextLocationPath;

class TravelTimeAndMilesHandler : public Engine::Component {
public:
    MoveToLocationHandler* moveToLocationHandler = nullptr;
    NextLocationPath* nextLocationPath = nullptr;
    GameTimeTicks* gametime = nullptr;
    Engine::Text* travelmilesandhoursinfo = nullptr;
    int traveltime = 0;
    int miles = 0;

    static void Reflect(Engine::TypeInfo<TravelTimeAndMilesHandler>& type);

    void UpdateTravelTimeAndMiles();
    void ResetTravelTime();
};

}  // namespace TarnwickGame
