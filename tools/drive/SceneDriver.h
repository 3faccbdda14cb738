#pragma once

#include "engine/render/Image.h"
#include "host/desktop/Finger.h"
#include "host/desktop/Window.h"
#include "tools/drive/NodeQuery.h"

namespace pipwall {

class BatchingRenderer;

/// Steps, touches and looks at whatever scene the director runs, with no display. Points are design points, y upwards.
/// What cannot be done throws std::runtime_error, which fails a test with a readable message.
class SceneDriver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr int PATIENCE = 30 * FRAMES_PER_SECOND;

    /// Without `draw` only the frames of screenshots are drawn, and GL is not loaded until the first of them.
    explicit SceneDriver(PixelSize size = Window::DEFAULT_SIZE, bool draw = false);
    /// Ends the scene.
    virtual ~SceneDriver();

    void step(int frames = 1);
    std::int64_t framesRun() const { return _framesRun; }
    /// Steps until the condition holds; false if it still does not after `maxFrames`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, int maxFrames = PATIENCE);

    /// Every visible node in drawing order, also those that lie off the screen.
    std::vector<NodeInfo> nodes() const;
    /// The matching nodes whose centre is on the screen, in drawing order.
    std::vector<NodeInfo> findAll(const NodeQuery& query) const;
    /// The topmost of them.
    std::optional<NodeInfo> find(const NodeQuery& query) const;
    bool sees(const NodeQuery& query) const { return find(query).has_value(); }
    NodeInfo waitFor(const NodeQuery& query, int maxFrames = PATIENCE);
    void waitUntilGone(const NodeQuery& query, int maxFrames = PATIENCE);

    void tap(Vec2 point);
    /// Waits for the node, then taps its centre.
    void tap(const NodeQuery& query);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// For gestures of a test's own making.
    Finger& finger() { return _finger; }
    /// Into the focused edit box.
    void type(const std::string& text);
    void pressBack();

    /// The screen. Unless the last frame was drawn, this runs one more that is.
    Image screenshot();
    void saveScreenshot(const std::string& path);

protected:
    /// While this holds, frames take their real time.
    virtual bool isWaitingForOutside() const { return false; }

private:
    void runFrame(bool draw);

    PixelSize _size;
    bool _drawEveryFrame;
    bool _lastFrameDrawn = false;
    std::int64_t _framesRun = 0;
    std::unique_ptr<Window> _window;
    BatchingRenderer* _renderer = nullptr; // the director's
    Finger _finger;
};

} // namespace pipwall
