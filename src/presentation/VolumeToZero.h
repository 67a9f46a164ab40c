#pragma once
// The scene's sound fades out while the next scene loads.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class VolumeToZero : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<VolumeToZero>& type);

    void FadeVolumeToZero();
};

}  // namespace TarnwickGame
