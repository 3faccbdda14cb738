/*
 * Resolves sound names to paths and passes the requests on to the current device. A name with no
 * file is reported here, and the device is not asked to load or play it. The volumes, the name of
 * the music and the pause flag are kept here, so they can be read without asking the device.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <optional>

namespace pipwall {

namespace {

std::optional<SoundFile> findSound(const std::string& name)
{
    std::string path = Files::shared().fullPath(name);
    if (path.empty()) {
        reportMissing("sound", name);
        return std::nullopt;
    }
    return SoundFile{name, std::move(path)};
}

} // namespace

Audio& Audio::shared()
{
    return immortal<Audio>();
}

Audio::Audio() : _device(std::make_unique<AudioDevice>()) {}

// `_device` is never null: a null argument is replaced by the silent base class, so the other
// methods call it unchecked. Only the volumes are carried over; music is not started again on the
// new device.
void Audio::setDevice(std::unique_ptr<AudioDevice> device)
{
    _device = device ? std::move(device) : std::make_unique<AudioDevice>();
    _device->setMusicVolume(_musicVolume);
    _device->setEffectsVolume(_effectsVolume);
}

void Audio::preloadMusic(const std::string& name)
{
    if (const auto file = findSound(name))
        _device->preloadMusic(*file);
}

void Audio::playMusic(const std::string& name, bool loop)
{
    _music = name;
    _musicPaused = false;
    if (const auto file = findSound(name))
        _device->playMusic(*file, loop);
    else
        _device->stopMusic();
}

void Audio::stopMusic()
{
    _music.clear();
    _musicPaused = false;
    _device->stopMusic();
}

void Audio::pauseMusic()
{
    _musicPaused = true;
    _device->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    _musicPaused = false;
    _device->setMusicPaused(false);
}

void Audio::preloadEffect(const std::string& name)
{
    if (const auto file = findSound(name))
        _device->preloadEffect(*file);
}

void Audio::unloadEffect(const std::string& name)
{
    // Does not go through `findSound`, so unloading a file that does not exist reports nothing.
    _device->unloadEffect({name, Files::shared().fullPath(name)});
}

unsigned Audio::playEffect(const std::string& name, bool loop)
{
    const auto file = findSound(name);
    return file ? _device->playEffect(*file, loop) : 0;
}

void Audio::playEffectOnNewThread(const std::string& name)
{
    if (const auto file = findSound(name))
        _device->playEffectInBackground(*file);
}

void Audio::stopEffect(unsigned id)
{
    _device->stopEffect(id);
}

void Audio::stopAllEffects()
{
    _device->stopAllEffects();
}

void Audio::setMusicVolume(float volume)
{
    // Clamped before it is stored, so the getter and a later device get the value in use: 1.5
    // becomes 1.
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    _device->setMusicVolume(_musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
    _device->setEffectsVolume(_effectsVolume);
}

} // namespace pipwall
