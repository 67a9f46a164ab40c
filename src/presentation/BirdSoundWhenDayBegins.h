#pragma once
// Birds at dawn: one clip drawn from the list on each new day.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class BirdSoundWhenDayBegins : public Engine::Component {
public:
    std::vector<std::string> birdclip{"sound/birds_day.ogg"};

    static void Reflect(Engine::TypeInfo<BirdSoundWhenDayBegins>& type);

    void OnDayBegins();
    // The clip last put on the source; empty until a day began with one that exists.
    const std::string& LastClip() const { return lastClip_; }

protected:
    void Awake() override;

private:
    Engine::AudioSource* source_ = nullptr;
    std::string lastClip_;
};

}  // namespace TarnwickGame
