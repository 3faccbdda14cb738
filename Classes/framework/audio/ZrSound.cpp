/*
 * Keeps a stack of looping music and a short queue of battle effects on top of the engine's
 * `Audio`. The top of the stack is the track that plays, and a covered track starts again from its
 * beginning once uncovered. Volumes are first set from the stored switches and changed later
 * through the setters. Muting goes to `Audio` alone, so the fields still hold what unmuting has to
 * restore.
 */
#include "framework/audio/ZrSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/files/UserDefaults.h"

namespace pipwall {
namespace {

// With five effects waiting, a sixth is dropped and the older ones keep their places.
constexpr std::size_t MAX_QUEUED_BATTLE_SOUNDS = 5;

float switchVolume(const char* key)
{
    return UserDefaults::shared().getBool(key, true) ? 1.0f : 0.0f;
}

} // namespace

ZrSound* ZrSound::shared()
{
    return &immortal<ZrSound>();
}

ZrSound::ZrSound()
{
    setMusicVolume(switchVolume(MUSIC_ON_KEY));
    setEffectVolume(switchVolume(EFFECT_ON_KEY));
}

bool ZrSound::pushMusic(const std::string& name, int priority)
{
    // Only the top entry is compared: with A and B stacked, pushing A gives A, B, A, and popping
    // that returns to B.
    if (_musicStack.empty() || _musicStack.back().name != name) {
        _musicStack.push_back({name, priority});
        _playMusic(name);
    }
    return true;
}

void ZrSound::popMusic()
{
    if (_musicStack.empty())
        return;
    // Needed for the last entry: once the stack is empty, `_playMusic` is not called to stop the
    // track.
    Audio::shared().stopMusic();
    _musicStack.pop_back();
    if (!_musicStack.empty())
        _playMusic(_musicStack.back().name);
}

void ZrSound::_playMusic(const std::string& name)
{
    Audio::shared().stopMusic();
    Audio::shared().playMusic(name, true);
}

void ZrSound::pauseMusic()
{
    Audio::shared().pauseMusic();
}

void ZrSound::resumeMusic()
{
    Audio::shared().resumeMusic();
}

void ZrSound::loadMusic(const std::string& name)
{
    Audio::shared().preloadMusic(name);
}

unsigned ZrSound::playEffect(const std::string& name, bool /*loop*/)
{
    playEffectOnNewThread(name);
    return 0;
}

void ZrSound::playEffectOnNewThread(const std::string& name)
{
    // Tests the stored volume, which muting does not change, so a muted effect is still started,
    // at engine volume 0.
    if (_effectVolume != 0)
        Audio::shared().playEffectOnNewThread(name);
}

void ZrSound::loadEffects(const std::string& name)
{
    Audio::shared().preloadEffect(name);
}

void ZrSound::unLoadEffects(const std::string& name)
{
    Audio::shared().unloadEffect(name);
}

void ZrSound::preloadEffects(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        loadEffects(name);
}

void ZrSound::stopAllEffects()
{
    Audio::shared().stopAllEffects();
}

void ZrSound::stopEffectWithId(int id)
{
    Audio::shared().stopEffect(id);
}

void ZrSound::pushBattleSound(const std::string& name)
{
    if (_battleSounds.size() < MAX_QUEUED_BATTLE_SOUNDS)
        _battleSounds.push_back(name);
}

void ZrSound::playBattleSound()
{
    if (_battleSounds.empty())
        return;
    playEffect(_battleSounds.front());
    _battleSounds.pop_front();
}

void ZrSound::clearBattleSound()
{
    _battleSounds.clear();
}

void ZrSound::setMusicVolume(float volume)
{
    _musicVolume = volume;
    Audio::shared().setMusicVolume(volume);
}

void ZrSound::setEffectVolume(float volume)
{
    _effectVolume = volume;
    Audio::shared().setEffectsVolume(volume);
}

void ZrSound::setIsMute(bool mute)
{
    setIsMusicMute(mute);
    setIsEffectMute(mute);
}

void ZrSound::setIsMusicMute(bool mute)
{
    Audio::shared().setMusicVolume(mute ? 0 : _musicVolume);
}

void ZrSound::setIsEffectMute(bool mute)
{
    Audio::shared().setEffectsVolume(mute ? 0 : _effectVolume);
}

} // namespace pipwall
