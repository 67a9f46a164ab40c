#pragma once
// Plain values that scene files give to components: colours and references to assets under
// content/ (a sprite picture, a sound clip), kept by path; the back end loads and caches them.
#include <string>

namespace Engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct SpriteRef {
    std::string path;  // relative to the content folder, e.g. "art/scenario_lake.svg"
    bool IsSet() const { return !path.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

struct SoundRef {
    std::string path;  // relative to the content folder, e.g. "sound/walk.wav"
    bool IsSet() const { return !path.empty(); }
    friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

}  // namespace Engine
