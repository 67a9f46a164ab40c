/*
 * Picks a destination for each of the two paths and hands it over through InitPath. The cases are
 * tried in a fixed order, safety first, then a great location, then two normal ones, and the first
 * that holds ends the call. Drawing a great location uses up one of its offers in the scenario, so
 * GenerateNewPathsIfNeeded redraws only while a path still lacks a destination.
 */
#include "world/NextLocationGenerator.h"

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "wildlife/AIDirector.h"
#include "world/NextLocationPath.h"
#include "world/Scenario.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void NextLocationGenerator::Reflect(Engine::TypeInfo<NextLocationGenerator>& type) {
    type.Field("pathA", &NextLocationGenerator::pathA).Required();
    type.Field("pathB", &NextLocationGenerator::pathB).Required();
    type.Field("currentScenario", &NextLocationGenerator::currentScenario);
    type.Field("milesFromSafety", &NextLocationGenerator::milesFromSafety).Required();
    type.Field("aiDirector", &NextLocationGenerator::aiDirector).Required();
    type.Method("GenerateNextPaths", &NextLocationGenerator::GenerateNextPaths);
    type.Method("GenerateNewPathsIfNeeded", &NextLocationGenerator::GenerateNewPathsIfNeeded);
}

void NextLocationGenerator::GenerateNextPaths() {
    if (!currentScenario) {
        throw Engine::Error(Object().Name() + " has no current scenario to draw paths from");
    }
    if (!pathA || !pathB) {
        throw Engine::Error(Object().Name() + " has no " + (pathA ? "pathB" : "pathA"));
    }
    if (!milesFromSafety) {
        throw Engine::Error(Object().Name() + " has no milesFromSafety counter");
    }
    Scenario& scenario = *currentScenario;
    // Zero already counts as arrived. Path B still gets a normal location, so the survivor may
    // walk past safety.
    if (milesFromSafety->GetRemainingCount() <= 0) {
        Logger().Info("generating path to safety!", &Object());
        if (!scenario.finalLocation) {
            throw Engine::Error(scenario.Object().Name() + " has no finalLocation");
        }
        pathA->InitPath(scenario.finalLocation);
        pathB->InitPath(scenario.GetRandomNormalLocation());
        return;
    }
    // Checked only here because the way to safety needs no director.
    if (!aiDirector) {
        throw Engine::Error(Object().Name() + " has no aiDirector to ask for great locations");
    }
    // The miles are reset last, so a draw that throws leaves them as they were.
    if (aiDirector->CanFindGreatLocation() && scenario.GreatLocationsStillExist()) {
        pathA->InitPath(scenario.GetRandomGreatLocation());
        pathB->InitPath(scenario.GetRandomNormalLocation());
        aiDirector->ResetMilesToGreatLocation();
        return;
    }
    ScenarioLocation* first = scenario.GetRandomNormalLocation();
    pathA->InitPath(first);
    ScenarioLocation* second = scenario.GetRandomNormalLocation();
    // Compared by object name, not by pointer. The alternative is worked out from the index of the
    // latest normal draw, so no other draw may come between the two: if both gave index 3, path B
    // gets index 2.
    if (second->Object().Name() == first->Object().Name()) {
        second = scenario.GetRandomAlternativeLocation();
    }
    pathB->InitPath(second);
}

// One missing destination is enough to redraw both paths.
void NextLocationGenerator::GenerateNewPathsIfNeeded() {
    if (pathA && pathB && pathA->IsGenerated() && pathB->IsGenerated()) {
        return;
    }
    Logger().Info("No next location paths available, generating new locations", &Object());
    GenerateNextPaths();
}

}  // namespace TarnwickGame
