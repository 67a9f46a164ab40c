#include "backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/Log.h"

namespace Engine {

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Info(std::string("no sound device (") + SDL_GetError() + "): the game plays silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

int SdlAudioDevice::Play(const std::string& file, bool loop, float volume) {
    if (!open_) {
        return -1;
    }
    auto found = chunks_.find(file);
    if (found == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            log_.Error("the sound " + file + " cannot be played: " + Mix_GetError());
        }
        found = chunks_.emplace(file, chunk).first;
    }
    if (!found->second) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
    if (channel < 0) {
        return -1;
    }
    playing_[channel] = found->second;
    SetVolume(channel, volume);
    return channel;
}

void SdlAudioDevice::Stop(int voice) {
    if (open_ && voice >= 0) {
        Mix_HaltChannel(voice);
        playing_.erase(voice);
    }
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    return open_ && voice >= 0 && Mix_Playing(voice) != 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (open_ && voice >= 0) {
        Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

}  // namespace Engine
