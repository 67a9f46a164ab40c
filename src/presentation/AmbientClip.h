#pragma once
// Ambient clips are named in plain text rather than as checked sound settings: a clip that is not
// in the content (yet) leaves its moment silent instead of breaking the scene.
#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame::AmbientClip {

// Puts the clip on the source; false (and nothing played) when the file is not there.
inline bool Load(const Engine::Component& owner, Engine::AudioSource& source,
                 const std::string& clip) {
    if (clip.empty()) {
        return false;
    }
    std::error_code error;
    if (!std::filesystem::exists(Engine::AudioMixer::Of(owner.Ctx()).FileOf(clip), error)) {
        return false;
    }
    source.clip.path = clip;
    return true;
}

}  // namespace TarnwickGame::AmbientClip
