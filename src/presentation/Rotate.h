#pragma once
// Turns its scene object by a degree each frame (a loading wheel, a spinning sun).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class Rotate : public Engine::Component {
public:
    static constexpr float DEGREES_PER_FRAME = 1;

    static void Reflect(Engine::TypeInfo<Rotate>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
