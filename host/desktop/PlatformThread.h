#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace pipwall {

/// Delivers the platform's commands to the game from a thread of its own, as the Java side does.
/// What has not been delivered when it is destroyed is dropped.
class PlatformThread {
public:
    PlatformThread();

    /// Commands that fall due together keep their order.
    void send(std::string command, std::string parameter, std::chrono::milliseconds delay);
    bool isBusy() const;

private:
    using Time = std::chrono::steady_clock::time_point;

    struct Command {
        std::string name;
        std::string parameter;
    };

    void run(std::stop_token stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::multimap<Time, Command> _due;
    std::jthread _thread; // last, so that it ends first
};

} // namespace pipwall
