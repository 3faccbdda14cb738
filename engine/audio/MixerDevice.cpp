/*
 * Plays sound through SDL_mixer and keeps the decoded files in caches keyed by path. Effects can
 * be played directly or queued for a worker thread, which then takes the same route through
 * `playEffect`. `_effectsLock` guards the effect cache and the channel ids, `_requestsLock` the
 * queue. The worker releases the queue while it decodes, so queueing does not wait for a file to
 * load. `openMixerDevice` must open the output and allocate the channels before a device is made.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pipwall {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
// Also the size of `_channelIds`, so every channel number that the mixer returns is a valid index
// there.
constexpr int CHANNEL_COUNT = 24;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

int toMixerVolume(float volume)
{
    // Maps 0 to 1 onto the mixer's whole steps: with a maximum of 128, 0.3 gives 38.4 and so 38.
    // The input must not be negative, because SDL_mixer takes a negative volume as a query;
    // `Audio` clamps it beforehand.
    return std::lround(volume * MIX_MAX_VOLUME);
}

/// Music belongs to the engine's thread; the effects are shared with a worker that decodes and starts them.
class MixerDevice final : public AudioDevice {
public:
    MixerDevice() : _worker([this](std::stop_token stop) { playRequests(stop); }) {}

    ~MixerDevice() override
    {
        // The order matters. Assigning an empty thread asks the worker to stop and joins it, so
        // nothing uses the effects any more. The sounds are then freed by hand while the mixer is
        // still open, since the members would otherwise be destroyed only after this body.
        _worker = {};
        _music.clear();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const SoundFile& file) override { music(file); }

    void playMusic(const SoundFile& file, bool loop) override
    {
        Mix_HaltMusic();
        // `Mix_PlayMusic` counts plays, so 1 means once; `Mix_PlayChannel` counts the repeats
        // after the first play, so there 0 means once.
        if (Mix_Music* track = music(file))
            Mix_PlayMusic(track, loop ? -1 : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    void preloadEffect(const SoundFile& file) override
    {
        const std::lock_guard lock(_effectsLock);
        effect(file);
    }

    void unloadEffect(const SoundFile& file) override
    {
        const std::lock_guard lock(_effectsLock);
        // Freeing a chunk also halts the channels that still play it.
        _effects.erase(file.path);
    }

    unsigned playEffect(const SoundFile& file, bool loop) override
    {
        // Held from the lookup until the id is stored, so that the chunk cannot be unloaded before
        // it plays and `stopEffect` cannot meet a new sound under its channel's old id.
        const std::lock_guard lock(_effectsLock);
        Mix_Chunk* chunk = effect(file);
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        // 0 means that the file is broken or no channel is free. Real ids start at 1, and a reused
        // channel overwrites its old id, so a stale id cannot stop a newer sound.
        return channel < 0 ? 0 : _channelIds[channel] = ++_lastId;
    }

    void playEffectInBackground(const SoundFile& file) override
    {
        const std::lock_guard lock(_requestsLock);
        _requests.push_back(file);
        _requested.notify_one();
    }

    void stopEffect(unsigned id) override
    {
        const std::lock_guard lock(_effectsLock);
        if (const auto channel = std::ranges::find(_channelIds, id); channel != _channelIds.end())
            Mix_HaltChannel(channel - _channelIds.begin());
    }

    void stopAllEffects() override
    {
        // Takes both locks at once, which avoids a deadlock whatever the order. The queue is
        // cleared too, or waiting effects would start after the halt.
        const std::scoped_lock lock(_requestsLock, _effectsLock);
        _requests.clear();
        Mix_HaltChannel(-1);
    }

    void setEffectsVolume(float volume) override
    {
        const std::lock_guard lock(_effectsLock);
        Mix_Volume(-1, toMixerVolume(volume));
    }

private:
    /// A broken file is remembered as null, so that it is not decoded again.
    template <class Sound, class Load>
    static auto* loadOnce(std::map<std::string, Sound>& cache, const SoundFile& file, Load load)
    {
        // Inserts a null entry if the path is new, and only then loads. A broken file is therefore
        // reported at each use but decoded once, until `unloadEffect` drops the entry. The cache
        // owns the returned pointer.
        const auto [entry, isNew] = cache.try_emplace(file.path);
        if (isNew)
            entry->second.reset(load(file.path.c_str()));
        if (!entry->second)
            reportMissing("sound", file.name);
        return entry->second.get();
    }

    Mix_Music* music(const SoundFile& file) { return loadOnce(_music, file, Mix_LoadMUS); }
    Mix_Chunk* effect(const SoundFile& file) { return loadOnce(_effects, file, Mix_LoadWAV); }

    void playRequests(std::stop_token stop)
    {
        std::unique_lock lock(_requestsLock);
        // On a stop the wait still returns true if requests are left, so the second test is needed
        // to abandon them instead of playing them all first.
        while (_requested.wait(lock, stop, [this] { return !_requests.empty(); }) && !stop.stop_requested()) {
            const SoundFile file = std::move(_requests.front());
            _requests.pop_front();
            // Released while the file is decoded and started, so the engine's thread can go on
            // queueing.
            lock.unlock();
            playEffect(file, false);
            lock.lock();
        }
        SDL_TLSCleanup(); // SDL does this only for the threads that it started itself
    }

    std::map<std::string, Music> _music;

    std::mutex _effectsLock;
    std::map<std::string, Effect> _effects;
    std::array<unsigned, CHANNEL_COUNT> _channelIds{};
    unsigned _lastId = 0;

    std::mutex _requestsLock;
    std::condition_variable_any _requested;
    std::deque<SoundFile> _requests;

    // Declared last, because the thread starts in the constructor and at once uses the locks and
    // the queue above.
    std::jthread _worker;
};

bool openOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0)
        return true;
    // Undoes the successful init above, since no device will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice()
{
    // ALSA would tell of a missing sound card in eight lines that read like a crash.
    snd_lib_error_set_handler(ignoreAlsaError);
    const bool opened = openOutput();
    // Null restores ALSA's default handler, so later errors are printed again.
    snd_lib_error_set_handler(nullptr);
    if (!opened) {
        logLine("there is no sound output, so the game runs silent");
        return nullptr;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    return std::make_unique<MixerDevice>();
}

} // namespace pipwall
