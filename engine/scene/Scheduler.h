#pragma once

#include "engine/core/Callback.h"

#include <limits>
#include <memory>
#include <vector>

namespace pipwall {

class Node;

/// Sums of step lengths fall a hair short of round durations; within this many seconds a duration counts as over.
constexpr float TIME_TOLERANCE = 1e-4f;

struct ScheduledCall {
    Callback<float> callback;   ///< gets the seconds since its last call
    const Node* node = nullptr; ///< if set (to the callback's target), time passes only while it runs unpaused
    int priority = 0;           ///< lower runs first; equal ones in order of addition
    float interval = 0;         ///< seconds; 0 for every step
    bool once = false;
    bool cancelled = false; ///< set it to end the call
    double elapsed = 0;
};

/// Runs the timed calls of each step. Nodes reach it through their own `schedule` functions.
class Scheduler {
public:
    static constexpr int PRIORITY_ACTIONS = std::numeric_limits<int>::min();
    static constexpr int PRIORITY_TIMERS = std::numeric_limits<int>::max();

    static Scheduler& shared();

    /// A call added during a pass first runs in the next. It ends by itself when its target dies.
    std::shared_ptr<ScheduledCall> add(ScheduledCall call);
    void advance(float seconds);

private:
    std::vector<std::shared_ptr<ScheduledCall>> _calls; // by priority
    std::vector<std::shared_ptr<ScheduledCall>> _added;
};

} // namespace pipwall
