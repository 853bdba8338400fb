/*
 * Plays the sounds of AudioService through SDL_mixer. open() sets up the audio device before an
 * object exists, and the destructor undoes it. Music and effects are loaded on first use and kept
 * by path until then.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/FileUtils.h"

namespace engine {

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logError(std::string("no audio device: ") + Mix_GetError());
        // Undoes the subsystem start, since no object will exist whose destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Playback stops before the data it reads is freed, and the data is freed before the device
    // closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::music(const std::string& path) {
    auto found = music_.find(path);
    if (found != music_.end()) return found->second;
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (!loaded) logError("cannot load music " + path + ": " + Mix_GetError());
    // A failed load is stored as null too, so the file is not tried or logged again.
    music_[path] = loaded;
    return loaded;
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) logError("cannot load sound " + path + ": " + Mix_GetError());
    chunks_[path] = loaded;
    return loaded;
}

bool MixerAudio::canLoad(const std::string& file) {
    const std::string path = FileUtils::instance().fullPathFor(file);
    // Tests by decoding the file as an effect, which then stays cached for playing.
    return !path.empty() && chunk(path) != nullptr;
}

void MixerAudio::backendPreloadMusic(const std::string& path) { music(path); }

void MixerAudio::backendPlayMusic(const std::string& path, bool loop) {
    // SDL_mixer counts plays here, so 1 means once; for channels below it counts repeats, so 0
    // means once.
    if (Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::backendStopMusic() { Mix_HaltMusic(); }
void MixerAudio::backendPauseMusic() { Mix_PauseMusic(); }
void MixerAudio::backendResumeMusic() { Mix_ResumeMusic(); }

void MixerAudio::backendMusicVolume(float volume) { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

void MixerAudio::backendPreloadEffect(const std::string& path) { chunk(path); }

void MixerAudio::backendPlayEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // The channel is known only after playing starts, and it may still have an earlier effect's
    // volume. A volume of 0.5 becomes 64 of 128. With all 16 channels busy the result is -1 and
    // the effect is dropped.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::max(0.0f, std::min(1.0f, volume)) * MIX_MAX_VOLUME));
}

}  // namespace engine
