#pragma once

#include <mutex>
#include <string>

namespace pipwall {

/// The device's network state as the platform last reported it. Safe to use from any thread.
class GameNetController {
public:
    static GameNetController* shared();

    /// "wifi", "none" and so on; empty until the first report.
    std::string getNetState() const;
    /// A change posts MSG_NET_STATE_CHANGED on the engine's thread.
    void setNetState(const std::string& state);

private:
    mutable std::mutex _lock;
    std::string netState;
};

} // namespace pipwall
