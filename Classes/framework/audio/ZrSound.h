#pragma once

#include <deque>
#include <string>
#include <vector>

namespace pipwall {

/// User-default keys of the player's two sound switches; both are on until first written.
inline constexpr char MUSIC_ON_KEY[] = "is_music_on";
inline constexpr char EFFECT_ON_KEY[] = "is_effect_on";

/// Plays all music and effects. Engine's thread only.
class ZrSound {
public:
    static ZrSound* shared();
    ZrSound();

    /// Loops this music until it is popped or covered. Pushing the one already on top changes nothing.
    bool pushMusic(const std::string& name, int priority = 0);
    /// Stops the top music and restarts the one below.
    void popMusic();
    void pauseMusic();
    void resumeMusic();
    void loadMusic(const std::string& name);

    /// Plays the effect once, whatever `loop` says. Such an effect has no id, so the result is always 0.
    unsigned playEffect(const std::string& name, bool loop = false);
    void playEffectOnNewThread(const std::string& name);
    void loadEffects(const std::string& name);
    void unLoadEffects(const std::string& name);
    void preloadEffects(const std::vector<std::string>& names);
    void stopAllEffects();
    void stopEffectWithId(int id);

    /// Queues an effect for `playBattleSound`, so that a volley of hits is not one roar. A full queue drops it.
    void pushBattleSound(const std::string& name);
    /// Plays the oldest queued effect.
    void playBattleSound();
    void clearBattleSound();

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    float getEffectVolume() const { return _effectVolume; }

    /// Muting leaves the stored volumes alone.
    void setIsMute(bool mute);
    void setIsMusicMute(bool mute);
    void setIsEffectMute(bool mute);

private:
    struct MusicHandler {
        std::string name;
        int priority = 0;
    };

    void _playMusic(const std::string& name);

    float _musicVolume = 1;
    float _effectVolume = 1;
    std::vector<MusicHandler> _musicStack;
    std::deque<std::string> _battleSounds;
};

} // namespace pipwall
