/*
 * Delivers commands to the game from a thread of its own, each once its time has come. `send`
 * files a command under its due time and wakes the thread, which takes the earliest first.
 * `_mutex` guards the queue on both sides.
 */
#include "host/desktop/PlatformThread.h"

#include "Game/shell/JavaCalls.h"

namespace pipwall {

PlatformThread::PlatformThread() : _thread([this](std::stop_token stop) { run(stop); }) {}

void PlatformThread::send(std::string command, std::string parameter, std::chrono::milliseconds delay)
{
    const std::lock_guard lock(_mutex);
    _due.emplace(Time::clock::now() + delay, Command{std::move(command), std::move(parameter)});
    _changed.notify_one();
}

bool PlatformThread::isBusy() const
{
    const std::lock_guard lock(_mutex);
    return !_due.empty();
}

void PlatformThread::run(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    // A stop ends the loop even if commands are still waiting; those are not delivered.
    while (_changed.wait(lock, stop, [this] { return !_due.empty(); }) && !stop.stop_requested()) {
        const auto next = _due.begin();
        // The wait gives up the lock, so `send` can add a command that is due sooner. That one
        // then stands first, and the loop starts over with it.
        const bool overtaken = _changed.wait_until(lock, stop, next->first, [&] { return _due.begin() != next; });
        if (overtaken || stop.stop_requested())
            continue;
        // Under the lock, so that `isBusy` holds until the game has the command. The game only queues it.
        receiveJavaCall(next->second.name, next->second.parameter);
        _due.erase(next);
    }
}

} // namespace pipwall
