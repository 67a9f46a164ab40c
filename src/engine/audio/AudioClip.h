#pragma once
// A sound file the game plays: WAV (PCM) or Ogg Vorbis, told apart by their first bytes rather
// than by the name. Reading the header gives its length, so a source knows when a clip ends even
// when there is no sound device to play it on.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class AudioFormat { Wav, Ogg };

class AudioClip {
public:
    // The clip, or nothing with the reason in error.
    static std::optional<AudioClip> Open(const std::string& file, std::string& error);
    // From bytes already read (tests, the content checker).
    static std::optional<AudioClip> FromBytes(std::string_view bytes, std::string& error);

    AudioFormat Format() const { return format_; }
    double Seconds() const { return seconds_; }
    const std::string& File() const { return file_; }

private:
    AudioFormat format_ = AudioFormat::Wav;
    double seconds_ = 0;
    std::string file_;
};

}  // namespace Engine
