#pragma once
// Filling the empty bottles from whatever water is at hand, best first: the rain catcher's clean
// water, a puddle (one bottle), the location's lake or stream, a swamp. Filling takes no time.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;
class GenericActionHandler;
class MoveToLocationHandler;
class MultipleRemaining;

class CollectWaterHandler : public Engine::Component {
public:
    MoveToLocationHandler* moveToLocationHandler = nullptr;
    GameDifficulty* gamedifficulty = nullptr;
    MultipleRemaining* filledRainCatcher = nullptr;
    MultipleRemaining* waterPuddle = nullptr;
    MultipleRemaining* emptyBottles = nullptr;
    MultipleRemaining* bottleOfSafeWater = nullptr;
    MultipleRemaining* bottleofUnsafeWater = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<CollectWaterHandler>& type);

    void CollectWater();
    void CollectWaterFromRaincatcher();
    // Clean or wild water to fill bottles from, a swamp not counted.
    bool GetLocationHasWaterSource() const;

protected:
    void Awake() override;

private:
    bool LocationHasWater() const;
    bool LocationHasSwampWater() const;
    void Show(const char* title, const char* result);
};

}  // namespace TarnwickGame
