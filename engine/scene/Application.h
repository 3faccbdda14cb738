#pragma once

namespace pipwall {

/// What a host runs. All hooks are called on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the director has its frame size and its renderer. Sets up and runs the first scene.
    virtual bool onFinishedLaunching() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
};

} // namespace pipwall
