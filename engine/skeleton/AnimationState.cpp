#include "engine/skeleton/AnimationState.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace pipwall {

void AnimationState::set(int track, Entry entry)
{
    _tracks[track].queue.clear();
    replaceCurrent(_tracks[track], std::move(entry));
}

void AnimationState::add(int index, Entry entry)
{
    Track& track = _tracks[index];
    if (track.queue.empty() && (!track.current || track.current->completed))
        replaceCurrent(track, std::move(entry));
    else
        track.queue.push_back(std::move(entry));
}

void AnimationState::clear()
{
    for (auto& [index, track] : _tracks) {
        track.queue.clear();
        replaceCurrent(track, std::nullopt);
    }
}

void AnimationState::dropCompleted()
{
    for (auto& [index, track] : _tracks) {
        if (track.current && track.current->completed && track.queue.empty())
            replaceCurrent(track, std::nullopt);
    }
}

void AnimationState::replaceCurrent(Track& track, std::optional<Entry> entry) const
{
    track.fadingOut = entry && _mixDuration > 0 ? std::move(track.current) : std::nullopt;
    track.mixed = 0;
    track.current = std::move(entry);
    ++track.revision;
}

void AnimationState::advance(float seconds, const Listeners& listeners)
{
    for (auto& [index, track] : _tracks) {
        if (track.fadingOut) {
            track.mixed += _mixDuration > 0 ? seconds / _mixDuration : 1;
            if (track.mixed >= 1)
                track.fadingOut.reset();
        }
        if (!advanceTrack(index, track, seconds, listeners))
            return;
    }
}

bool AnimationState::advanceTrack(int index, Track& track, float seconds, const Listeners& listeners) const
{
    double left = seconds;
    while (track.current) {
        Entry& entry = *track.current;
        if (entry.completed) {
            if (track.queue.empty())
                break;
            replaceCurrent(track, std::move(track.queue.front()));
            track.queue.pop_front();
            continue;
        }

        // Time moves to the next thing to report, if it lies within this step.
        const auto& events = entry.animation->events;
        const bool eventIsNext = entry.nextEvent < events.size();
        const double due = eventIsNext ? events[entry.nextEvent].time : entry.animation->duration;
        if (entry.time + left + TIME_TOLERANCE < due) {
            entry.time += left;
            break;
        }
        left = std::max(left - (due - entry.time), 0.0);
        entry.time = due;

        if (!eventIsNext && entry.loop && track.queue.empty()) {
            entry.time = 0;
            entry.nextEvent = 0;
        } else if (!eventIsNext) {
            entry.completed = true;
        }
        const unsigned revision = track.revision;
        if (!(eventIsNext ? listeners.event(index, events[entry.nextEvent++].event) : listeners.complete(index)))
            return false;
        if (revision != track.revision) // what a listener starts begins with the next step
            break;
    }
    return true;
}

} // namespace pipwall
