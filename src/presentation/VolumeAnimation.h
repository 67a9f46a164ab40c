#pragma once
// The volume fade of the sound on its own scene object: while "MaxVolume" is set the volume
// rises to maxVolume, otherwise it falls to silence, each over fadeSeconds of real time.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class VolumeAnimation : public Engine::Component {
public:
    float maxVolume = 1;
    float fadeSeconds = 1.5f;

    static void Reflect(Engine::TypeInfo<VolumeAnimation>& type);

    void SetMaxVolume(bool on) { maxVolumeSet_ = on; }
    bool GetMaxVolume() const { return maxVolumeSet_; }
    // The volume after a step of this many seconds from the given one.
    float Stepped(float volume, double seconds) const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource* sound_ = nullptr;
    bool maxVolumeSet_ = false;
};

}  // namespace TarnwickGame
