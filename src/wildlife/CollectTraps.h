#pragma once
// Taking down every trap placed here, bound to the traps screen's collect button. Late in the
// game the director may decide the traps were wrecked, and then nothing comes back.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class AIDirector;
class GenericActionHandler;

class CollectTraps : public Engine::Component {
public:
    static constexpr int COLLECT_MINUTES = 60;

    GenericActionHandler* genericActionHandler = nullptr;
    Engine::SoundRef collectTrapsAudio;
    // Placed-trap counters sit here while they hold traps.
    Engine::SceneObject* trapsInUseContainer = nullptr;
    AIDirector* aiDirector = nullptr;

    static void Reflect(Engine::TypeInfo<CollectTraps>& type);

    void CollectAllPlacedTraps();
};

}  // namespace TarnwickGame
