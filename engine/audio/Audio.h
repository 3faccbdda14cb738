#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace pipwall {

/// Music and effects (WAV, MP3) by file name. Silent until the host sets a device. A file that is missing or broken is
/// reported and skipped. Engine thread only.
class Audio {
public:
    static Audio& shared();
    Audio();

    /// Null returns to silence. The new device takes over the volumes.
    void setDevice(std::unique_ptr<AudioDevice> device);

    void preloadMusic(const std::string& name);
    /// Replaces the music that plays, and starts from the beginning.
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The name of the music that plays or is paused; empty if none.
    const std::string& currentMusic() const { return _music; }
    bool isMusicPaused() const { return _musicPaused; }

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    /// Returns an id for `stopEffect`, or 0 if nothing plays.
    unsigned playEffect(const std::string& name, bool loop = false);
    /// Returns at once, even if the file has yet to be decoded. Only `stopAllEffects` stops such an effect.
    void playEffectOnNewThread(const std::string& name);
    void stopEffect(unsigned id);
    void stopAllEffects();

    /// Volumes run from 0 to 1.
    float musicVolume() const { return _musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<AudioDevice> _device;
    std::string _music;
    bool _musicPaused = false;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

} // namespace pipwall
