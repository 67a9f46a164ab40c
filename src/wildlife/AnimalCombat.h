#pragma once
// The panel an approaching animal brings up. Its kill and injury odds are notes for the designer;
// the encounter decides by the animal's own figures.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class AnimalCombat : public Engine::Component {
public:
    Engine::SceneObject* showWhenAnimalApproachesGO = nullptr;
    int WoodenSpearKillOdds = 0;
    int RifleKillOdds = 0;
    int HumanInjuryOdds = 0;

    static void Reflect(Engine::TypeInfo<AnimalCombat>& type);

    void ShowApproach();
};

}  // namespace TarnwickGame
