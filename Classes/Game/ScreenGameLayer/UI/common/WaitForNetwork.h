#pragma once

#include "engine/scene/Layer.h"

#include <set>
#include <string>

namespace pipwall {

/// Keeps the player from acting while answers are outstanding. Each request opens it under its own name and the answer
/// closes that name; after 15 seconds it gives up on them all, with an alert.
class WaitForNetwork : public Layer {
public:
    static constexpr float USUAL_DELAY = 0.2f;

    /// The overlay that is showing, or else a fresh one.
    static WaitForNetwork* instance();

    /// Touches are blocked at once. The picture waits for `delay` seconds, so that a quick answer does not flash it.
    static void addWaitForNetWork(float delay, const std::string& name);
    static void closeWaitForNetwork(const std::string& name);
    static void closeAllNetwork();
    static bool isWaiting();

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    void registerWithTouchDispatcher() override;

private:
    void initWaitForNetwork(float delay);
    void randomStr() {}
    void delayTimeOut();
    void timeAdd();

    std::set<std::string> _pendingNames;
    RefPtr<Node> _picture;
    int _secondsWaited = 0;
};

} // namespace pipwall
