#pragma once

#include <memory>
#include <string>

namespace pipwall {

/// A sound that was found on disk.
struct SoundFile {
    std::string name; ///< as the game asked for it
    std::string path;
};

/// The back end of `Audio`. This base is the null device, so a test overrides only what it listens for.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadMusic(const SoundFile&) {}
    virtual void playMusic(const SoundFile&, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool) {}
    virtual void setMusicVolume(float) {}

    virtual void preloadEffect(const SoundFile&) {}
    virtual void unloadEffect(const SoundFile&) {}
    virtual unsigned playEffect(const SoundFile&, bool /*loop*/) { return 0; }
    virtual void playEffectInBackground(const SoundFile&) {}
    virtual void stopEffect(unsigned /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float) {}
};

/// The computer's sound output, or null if it has none.
std::unique_ptr<AudioDevice> openMixerDevice();

} // namespace pipwall
