/*
 * Declares the SDL_mixer backend, whose objects come from open() and own both the audio device and
 * all loaded sounds.
 */
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioService.h"

// Forward declarations matching SDL_mixer's own, so users of this header need not include the SDL
// headers.
typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

// Real playback through SDL_mixer.
class MixerAudio : public AudioService {
public:
    // Null when no audio device can be opened.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    bool canLoad(const std::string& file) override;

protected:
    void backendPreloadMusic(const std::string& path) override;
    void backendPlayMusic(const std::string& path, bool loop) override;
    void backendStopMusic() override;
    void backendPauseMusic() override;
    void backendResumeMusic() override;
    void backendMusicVolume(float volume) override;
    void backendPreloadEffect(const std::string& path) override;
    void backendPlayEffect(const std::string& path, bool loop, float volume) override;

private:
    // Private because the destructor closes the device unconditionally, so only open() may create
    // an object.
    MixerAudio() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    // Both maps own their pointers; a null entry marks a failed load.
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
