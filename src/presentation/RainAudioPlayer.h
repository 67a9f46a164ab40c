#pragma once
// The sound of rain: louder the harder it rains, drifting slowly toward its level, fading out ten
// times faster when the rain stops or the game ends.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class MultipleRemaining;

class RainAudioPlayer : public Engine::Component {
public:
    std::string rainclip = "sound/rain_loop.ogg";
    // The rain counter; the one on this object when not set.
    MultipleRemaining* rain = nullptr;
    bool gameover = false;
    float rainVolume = 0;
    float targetRainVolume = 0;

    static void Reflect(Engine::TypeInfo<RainAudioPlayer>& type);

    // The level a rain count calls for.
    static float TargetFor(int rainCount);

    void OnGameOver();
    bool IsRainSoundOn() const { return soundOn_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Engine::AudioSource* source_ = nullptr;
    bool hasClip_ = false;
    bool soundOn_ = false;
};

}  // namespace TarnwickGame
