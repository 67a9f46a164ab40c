#pragma once
// Looking at the traps placed here: what they caught waits in them until the survivor comes to
// take it, and is lost if the survivor walks away first. Taking the traps down brings in what
// they hold as well.
#include <string>
#include <vector>

#include "core/CatchMultipleRemaining.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GenericActionHandler;

class CheckTraps : public Engine::Component {
public:
    static constexpr int CHECK_MINUTES = 20;

    GenericActionHandler* genericActionHandler = nullptr;
    Engine::SceneObject* trapsInUseContainer = nullptr;
    // Per kind of trap: the animal held in the traps, and the item taking it gives.
    std::vector<CatchMultipleRemaining> caughtInTraps;

    static void Reflect(Engine::TypeInfo<CheckTraps>& type);

    void CheckPlacedTraps();
    bool HasCatchWaiting() const;

private:
    // Everything in the traps into the pack; the names and numbers taken, "野兔的尸体 x1".
    std::string TakeCatch();
    void OnCollectTrap();
};

}  // namespace TarnwickGame
