#pragma once

#include <chrono>

namespace pipwall {

/// Keeps the game at a fixed number of steps a second, whatever the monitor's rate.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game goes on from where it stood, rather than racing ahead.
    static constexpr int MAX_CATCH_UP = 5;

    FramePacer(Time start, std::chrono::nanoseconds interval) : _next(start), _interval(interval) {}

    Time nextStepTime() const { return _next; }
    /// How many steps to run now; they count as done.
    int takeDueSteps(Time now);

private:
    Time _next;
    std::chrono::nanoseconds _interval;
};

} // namespace pipwall
