#pragma once
// A development aid: on first activation it looks at every unique id of the scene and warns about
// each pair of scene objects that share one.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class UniqueIdChecker : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<UniqueIdChecker>& type) { (void)type; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
