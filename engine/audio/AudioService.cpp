/*
 * Keeps the state of the sound and leaves playing it to the backend methods of a subclass. Public
 * calls trace themselves, update the flags and hand the backend a resolved path. The game's pause
 * and the suspension by a covering ad are separate flags, and music is meant to sound only when
 * neither is set.
 */
#include "engine/audio/AudioService.h"

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/FileUtils.h"

namespace engine {

namespace {
std::unique_ptr<AudioService>& theService() {
    static std::unique_ptr<AudioService> service;
    return service;
}

// Returns an empty path, after logging, for a missing file; callers then skip the backend.
std::string resolve(const std::string& file) {
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) logError("missing sound " + file);
    return path;
}
}  // namespace

AudioService* AudioService::getInstance() {
    auto& service = theService();
    if (!service) service.reset(new SilentAudio());
    return service.get();
}

void AudioService::setInstance(std::unique_ptr<AudioService> service) { theService() = std::move(service); }

void AudioService::outputStarted() { Trace::event("audio-start"); }

void AudioService::preloadBackgroundMusic(const std::string& file) {
    const std::string path = resolve(file);
    if (!path.empty()) backendPreloadMusic(path);
}

void AudioService::playBackgroundMusic(const std::string& file, bool loop) {
    Trace::event("music-play", file);
    music_ = file;
    playing_ = true;
    paused_ = false;
    const std::string path = resolve(file);
    if (!path.empty()) backendPlayMusic(path, loop);
    // A track started under an ad is held at once, and setSuspended(false) sets it going.
    if (suspended_) backendPauseMusic();
}

void AudioService::stopBackgroundMusic() {
    Trace::event("music-stop");
    playing_ = false;
    paused_ = false;
    music_.clear();
    backendStopMusic();
}

void AudioService::pauseBackgroundMusic() {
    Trace::event("music-pause");
    if (!playing_) return;
    paused_ = true;
    backendPauseMusic();
}

void AudioService::resumeBackgroundMusic() {
    Trace::event("music-resume");
    if (!playing_) return;
    paused_ = false;
    // While suspended only the flag changes; the music resumes when the suspension ends.
    if (!suspended_) backendResumeMusic();
}

void AudioService::setSuspended(bool suspended) {
    // Suspensions do not nest: one false ends any number of trues.
    if (suspended == suspended_) return;
    Trace::event(suspended ? "music-suspend" : "music-unsuspend");
    suspended_ = suspended;
    // A track the game has paused is left alone. If the game pauses during an ad, the music stays
    // paused after the ad closes.
    if (!playing_ || paused_) return;
    if (suspended)
        backendPauseMusic();
    else
        backendResumeMusic();
}

void AudioService::setBackgroundMusicVolume(float volume) {
    Trace::event("music-volume", volume);
    musicVolume_ = volume;
    // Only the backend gets the clamped value: after setting 1.2 the getter returns 1.2 and the
    // backend plays at 1.
    backendMusicVolume(volume < 0 ? 0 : volume > 1 ? 1 : volume);
}

void AudioService::setEffectsVolume(float volume) { effectsVolume_ = volume; }

void AudioService::preloadEffect(const std::string& file) {
    const std::string path = resolve(file);
    if (!path.empty()) backendPreloadEffect(path);
}

unsigned AudioService::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/, float gain) {
    Trace::event("effect", file);
    // Counts requests, including those whose file is missing; the new count is also the return
    // value.
    ++effectsPlayed_;
    const std::string path = resolve(file);
    if (!path.empty()) backendPlayEffect(path, loop, effectsVolume_ * gain);
    return effectsPlayed_;
}

bool SilentAudio::canLoad(const std::string& file) { return !FileUtils::instance().fullPathFor(file).empty(); }

}  // namespace engine
