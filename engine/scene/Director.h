#pragma once

#include "engine/scene/Scene.h"

#include <memory>

namespace pipwall {

enum class ResolutionPolicy {
    FixedWidth, ///< the design width fills the frame; the height follows the frame's aspect
    ShowAll,    ///< the whole design area is shown, with borders as needed
};

/// Runs the current scene one fixed step at a time, and maps design points to the host's pixels.
class Director {
public:
    static Director& shared();
    Director();
    ~Director();

    // For the game

    /// Fixes the window size from the present frame size. Later frame sizes only scale it, with borders.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// In design points.
    Size getWinSize() const { return _winSize; }

    void setAnimationInterval(float seconds) { _interval = seconds; }
    float getAnimationInterval() const { return _interval; }

    /// The scene takes over before the next visit.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _scene; }

    /// A node outside every scene, visited after the scene in each step.
    void setNotificationNode(Node* node);

    /// While stopped, `step` does nothing.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }

    /// Asks the host to close the application.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    // For the host

    /// Until a host sets one, a renderer that draws nothing.
    void setRenderer(std::unique_ptr<Renderer> renderer);

    /// The size of the surface, in pixels.
    void setFrameSize(Size pixels) { _frameSize = pixels; }
    Size getFrameSize() const { return _frameSize; }
    /// The pixels that show the window, from the frame's lower left corner.
    Rect getViewport() const;
    /// The design point under a pixel counted from the frame's upper left corner.
    Vec2 frameToDesign(Vec2 pixel) const;

    /// One animation interval: actions and scheduled calls, a pending change of scene, the visit, the autorelease pool.
    void step(bool draw = true);
    /// Lets the scene and the notification node go, while the back ends that they use still stand.
    void shutdown();

private:
    void changeScene();
    void visit(Renderer& renderer);

    Size _frameSize;
    Size _winSize;
    float _interval = 1.0f / 60;
    bool _animating = true;
    bool _ended = false;
    std::unique_ptr<Renderer> _renderer;
    RefPtr<Scene> _scene;
    RefPtr<Scene> _nextScene;
    RefPtr<Node> _notificationNode;
};

} // namespace pipwall
