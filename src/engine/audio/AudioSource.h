#pragma once
// A sound source on a scene object: the clip it holds, whether it loops, its volume, and whether
// it is playing. The back end mixes every playing source; without a sound device nothing is heard
// and the source still keeps its state, so the game behaves the same.
#include <cstdint>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class AudioSource : public Component {
public:
    SoundRef clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;

    static void Reflect(TypeInfo<AudioSource>& type);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Bumped by each Play, so the back end restarts a clip that is played again.
    std::uint64_t PlayCount() const { return playCount_; }

protected:
    void Awake() override;
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    std::uint64_t playCount_ = 0;
};

}  // namespace Engine
