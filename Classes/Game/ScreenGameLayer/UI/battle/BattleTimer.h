#pragma once

#include "engine/core/Callback.h"

#include <list>
#include <map>

namespace pipwall {

/// A duration counted in battle ticks, with what to call while it runs and when it ends. Both callbacks get `intArg`
/// and may stop or restart any timer, their own included.
struct BattleTimer {
    static constexpr int STOPPED = 0;
    static constexpr int ENDLESS = -1;

    int endFrame = STOPPED; ///< the timer ends on the tick after this one
    Callback<int> tickCallback{};
    Callback<int> endCallback{};
    float interval = 1; ///< seconds between tick callbacks
    int frameCount = 0;
    int intervalCount = 0;
    int intArg = 0;

    /// One tick. False when the timer is stopped or has just ended.
    bool update();
    /// Does nothing to a timer that is stopped already.
    void stopTimer(bool callEnd);
    /// Starts over with a new length, whether running or stopped.
    void resetEndFrame(int ticks);
    bool timerOver() const { return endFrame == STOPPED; }
};

/// The `endFrame` of something that must come to an end: a length of no ticks would mean a timer that never runs.
int timerLength(float seconds);

/// Anonymous timers, each dropped when it has ended. Callbacks may add timers.
class TimerList {
public:
    void add(BattleTimer timer) { _timers.push_back(std::move(timer)); }
    void update();

private:
    std::list<BattleTimer> _timers;
};

/// Timers by key, updated in ascending order of key and kept when they have ended. Callbacks may add timers.
class TimerMap {
public:
    /// A key that has had a timer before only takes the new length: it keeps its callbacks, interval and argument.
    BattleTimer& start(int key, BattleTimer timer);
    /// Null for a key that has never been started.
    BattleTimer* find(int key);
    bool isRunning(int key) const;
    /// Stops the key's timer, if it has one, without its end callback.
    void cancel(int key);
    /// Stops it with its end callback.
    void finish(int key);
    void update();

private:
    std::map<int, BattleTimer> _timers;
};

} // namespace pipwall
