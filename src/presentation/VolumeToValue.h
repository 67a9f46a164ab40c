#pragma once
// The scene's sound fades in from its first activation.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class VolumeToValue : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<VolumeToValue>& type);

    void FadeToMaxVolume();

protected:
    void Awake() override { FadeToMaxVolume(); }
};

}  // namespace TarnwickGame
