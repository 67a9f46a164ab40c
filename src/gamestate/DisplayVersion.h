#pragma once
// Writes the version text ("UPDATE 319") into the label on its own object, once.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class DisplayVersion : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<DisplayVersion>& type) { (void)type; }

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
