#pragma once

#include <memory>
#include <string>

namespace engine {

// One looping music track with its own volume, and short effects under a
// common volume. The service keeps the state (what plays, at what volume);
// a backend makes the sound. Every change is traced.
class AudioService {
public:
    static AudioService* getInstance();
    static void setInstance(std::unique_ptr<AudioService> service);

    virtual ~AudioService() = default;

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // The app is covered (a full-screen ad, as a real device's ad activity
    // sends the app's music to the background): the music is held silent
    // until uncovered, whatever the game pauses or resumes meanwhile.
    void setSuspended(bool suspended);
    bool isSuspended() const { return suspended_; }
    bool isBackgroundMusicPlaying() const { return playing_ && !paused_ && !suspended_; }
    const std::string& currentBackgroundMusic() const { return music_; }
    // Exactly the value last set, so callers can step it in their own precision.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    unsigned effectsPlayed() const { return effectsPlayed_; }

    // The platform's word that sound now really comes out: a browser lets a
    // page make sound only after the player's first touch or key.
    void outputStarted();

    // Whether a file would play: it exists and the backend decodes it.
    virtual bool canLoad(const std::string& file) = 0;

protected:
    virtual void backendPreloadMusic(const std::string& path) = 0;
    virtual void backendPlayMusic(const std::string& path, bool loop) = 0;
    virtual void backendStopMusic() = 0;
    virtual void backendPauseMusic() = 0;
    virtual void backendResumeMusic() = 0;
    virtual void backendMusicVolume(float volume) = 0;
    virtual void backendPreloadEffect(const std::string& path) = 0;
    virtual void backendPlayEffect(const std::string& path, bool loop, float volume) = 0;

private:
    std::string music_;
    bool playing_ = false;
    bool paused_ = false;
    bool suspended_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned effectsPlayed_ = 0;
};

// Plays nothing; used headless and when no sound device opens.
class SilentAudio : public AudioService {
public:
    bool canLoad(const std::string& file) override;

protected:
    void backendPreloadMusic(const std::string&) override {}
    void backendPlayMusic(const std::string&, bool) override {}
    void backendStopMusic() override {}
    void backendPauseMusic() override {}
    void backendResumeMusic() override {}
    void backendMusicVolume(float) override {}
    void backendPreloadEffect(const std::string&) override {}
    void backendPlayEffect(const std::string&, bool, float) override {}
};

}  // namespace engine
