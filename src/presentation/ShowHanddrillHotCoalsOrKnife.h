#pragma once
// Shows the one fire-making way the survivor would reach for first: hot coals, then the outdoor
// knife, then the hand drill.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowHanddrillHotCoalsOrKnife : public Engine::Component {
public:
    MultipleRemaining* hotcoalsRemaining = nullptr;
    MultipleRemaining* outdoorknifeRemaining = nullptr;
    MultipleRemaining* handdrillRemaining = nullptr;
    Engine::SceneObject* hotcoalsGo = nullptr;
    Engine::SceneObject* outdoorknifeGo = nullptr;
    Engine::SceneObject* handdrillGo = nullptr;

    static void Reflect(Engine::TypeInfo<ShowHanddrillHotCoalsOrKnife>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
