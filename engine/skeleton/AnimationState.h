#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace pipwall {

/// Which animations a skeleton is playing on its tracks, and how far each has come.
class AnimationState {
public:
    struct Entry {
        std::string name;
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        double time = 0; ///< within the present loop
        std::size_t nextEvent = 0;
        bool completed = false;
    };

    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        std::optional<Entry> fadingOut;
        float mixed = 0;       ///< from 0 to 1: how far `current` has taken over from `fadingOut`
        unsigned revision = 0; ///< counts the changes of `current`
    };

    /// Each may change any track, and answers false to stop time for the rest of this step.
    struct Listeners {
        std::function<bool(int track, const SkeletonEvent&)> event;
        std::function<bool(int track)> complete;
    };

    void set(int track, Entry entry);
    void add(int track, Entry entry);
    void clear();
    void dropCompleted();
    void setMixDuration(float seconds) { _mixDuration = seconds; }

    /// Reports every event and completion that the time passes, once and in order.
    void advance(float seconds, const Listeners& listeners);

    /// Higher tracks override lower ones.
    const std::map<int, Track>& tracks() const { return _tracks; }

private:
    void replaceCurrent(Track& track, std::optional<Entry> entry) const;
    bool advanceTrack(int index, Track& track, float seconds, const Listeners& listeners) const;

    std::map<int, Track> _tracks; // never erased from: a listener may be running on any of them
    float _mixDuration = 0;
};

} // namespace pipwall
