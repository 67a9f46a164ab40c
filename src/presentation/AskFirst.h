#pragma once
// A question between a button and what it does: Ask shows the question (an overlay with two
// answers), GoAhead hides it and makes the calls, Cancel only hides it. For steps a player cannot
// take back, such as throwing an item away. A kind that asks only sometimes says when.
#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class AskFirst : public Engine::Component {
public:
    Engine::SceneObject* question = nullptr;
    std::vector<Engine::Binding> onGoAhead;

    static void Reflect(Engine::TypeInfo<AskFirst>& type);

    // Bound to the button whose step is asked for.
    void Ask();
    // Bound to the question's two answers.
    void GoAhead();
    void Cancel();

protected:
    // Whether this step needs the question now; without it Ask goes ahead at once.
    virtual bool NeedsAsking() { return true; }
};

}  // namespace TarnwickGame
