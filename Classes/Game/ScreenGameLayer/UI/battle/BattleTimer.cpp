/*
 * Counts battle ticks and calls back at intervals and at the end. The owner calls update once a
 * tick. TimerList drops a timer that is over, while TimerMap keeps it under its key, to be started
 * again.
 */
#include "Game/ScreenGameLayer/UI/battle/BattleTimer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"

#include <algorithm>

namespace pipwall {

bool BattleTimer::update()
{
    if (timerOver())
        return false;
    ++frameCount;
    if (static_cast<float>(++intervalCount) >= interval * TIMER_TICKS_PER_SECOND) {
        intervalCount = 0;
        tickCallback(intArg);
    }
    // The callback may have stopped the timer, so this is checked again. A length of 20 ends in
    // the 21st update.
    if (endFrame == ENDLESS || (!timerOver() && frameCount <= endFrame))
        return true;
    stopTimer(true);
    return false;
}

void BattleTimer::stopTimer(bool callEnd)
{
    if (timerOver())
        return;
    // Marked as stopped before the callback, so that the callback can start the timer again.
    resetEndFrame(STOPPED);
    if (callEnd)
        endCallback(intArg);
}

void BattleTimer::resetEndFrame(int ticks)
{
    endFrame = ticks;
    frameCount = 0;
    intervalCount = 0;
}

int timerLength(float seconds)
{
    return std::max(1, ticksOf(seconds));
}

void TimerList::update()
{
    for (auto timer = _timers.begin(); timer != _timers.end();)
        timer = timer->update() ? std::next(timer) : _timers.erase(timer);
}

BattleTimer& TimerMap::start(int key, BattleTimer timer)
{
    const int length = timer.endFrame;
    // A key already present keeps its old callbacks and interval; only the length is taken from
    // the new timer.
    BattleTimer& kept = _timers.try_emplace(key, std::move(timer)).first->second;
    kept.resetEndFrame(length);
    return kept;
}

BattleTimer* TimerMap::find(int key)
{
    const auto found = _timers.find(key);
    return found == _timers.end() ? nullptr : &found->second;
}

bool TimerMap::isRunning(int key) const
{
    const auto found = _timers.find(key);
    return found != _timers.end() && !found->second.timerOver();
}

void TimerMap::cancel(int key)
{
    if (BattleTimer* timer = find(key))
        timer->stopTimer(false);
}

void TimerMap::finish(int key)
{
    if (BattleTimer* timer = find(key))
        timer->stopTimer(true);
}

void TimerMap::update()
{
    for (auto& [key, timer] : _timers)
        timer.update();
}

} // namespace pipwall
