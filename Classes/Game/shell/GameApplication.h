#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace pipwall {

inline constexpr Size DESIGN_SIZE{1242, 2208};

/// The game as a host sees it. The host fills in the Settings and installs the JavaBridge before launching it.
class GameApplication : public Application {
public:
    /// Null until launching has finished.
    static GameApplication* instance();

    explicit GameApplication(ResolutionPolicy policy = ResolutionPolicy::FixedWidth) : _policy(policy) {}
    /// Ends the network threads that launching has started.
    ~GameApplication() override;

    bool onFinishedLaunching() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;

private:
    ResolutionPolicy _policy;
};

} // namespace pipwall
