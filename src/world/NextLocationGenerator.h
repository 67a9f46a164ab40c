#pragma once
// Draws the two paths offered after every walk: the way to safety once the miles run out, a great
// location when the director allows one, otherwise two different normal locations.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AIDirector;
class MultipleRemaining;
class NextLocationPath;
class Scenario;

class NextLocationGenerator : public Engine::Component {
public:
    NextLocationPath* pathA = nullptr;
    NextLocationPath* pathB = nullptr;
    Scenario* currentScenario = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    AIDirector* aiDirector = nullptr;

    static void Reflect(Engine::TypeInfo<NextLocationGenerator>& type);

    void GenerateNextPaths();
    void GenerateNewPathsIfNeeded();
};

}  // namespace TarnwickGame
