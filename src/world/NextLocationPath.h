#pragma once
// One of the two offered paths: the location it leads to and the card that shows it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class FillLocationPathInfo;
class ScenarioLocation;

class NextLocationPath : public Engine::Component {
public:
    ScenarioLocation* arriveToLocation = nullptr;
    FillLocationPathInfo* fillLocationPathInfo = nullptr;
    bool pathInitCompleted = false;

    static void Reflect(Engine::TypeInfo<NextLocationPath>& type);

    // Sets the destination, fills the card by day and marks the path drawn.
    void InitPath(ScenarioLocation* location);
    void SetArriveToLocation(ScenarioLocation* location) { arriveToLocation = location; }
    bool IsGenerated() const { return arriveToLocation != nullptr; }
    ScenarioLocation* GetArriveToLocation() const;
    void InitTexts();
    void ShowDayTimeDescription();
    void ShowNightTimeDescription();
};

}  // namespace TarnwickGame
