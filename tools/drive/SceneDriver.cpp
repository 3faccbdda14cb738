/*
 * Steps a scene by hand and gives it touches, text and keys as a user would. Frames pass only
 * through runFrame(), which delivers the finger's touches and then advances the Director. Searches
 * list the nodes of the running scene anew, so a result describes only the moment it was taken.
 */
#include "tools/drive/SceneDriver.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace pipwall {

SceneDriver::SceneDriver(PixelSize size, bool draw) : _size(size), _drawEveryFrame(draw)
{
    if (draw)
        _window = std::make_unique<Window>(Window::Kind::Offscreen, size);
    auto renderer = std::make_unique<BatchingRenderer>();
    // The Director takes ownership below; this pointer is kept for screenshots.
    _renderer = renderer.get();
    Director::shared().setRenderer(std::move(renderer));
    Director::shared().setFrameSize({size.width, size.height});
}

SceneDriver::~SceneDriver()
{
    Director::shared().shutdown();
}

void SceneDriver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        runFrame(_drawEveryFrame);
}

void SceneDriver::runFrame(bool draw)
{
    Director& director = Director::shared();
    // Work outside the frames, such as a request, needs real time to finish. Without the sleep, a
    // wait could use up its frames before the reply is there.
    if (isWaitingForOutside())
        std::this_thread::sleep_for(std::chrono::duration<float>(director.getAnimationInterval()));
    _finger.flush();
    director.step(draw);
    _lastFrameDrawn = draw;
    ++_framesRun;
}

bool SceneDriver::stepUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested before the first frame, so one that already holds costs none.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames)
            return false;
        step();
    }
    return true;
}

std::vector<NodeInfo> SceneDriver::nodes() const
{
    return listVisibleNodes(Director::shared().getRunningScene());
}

std::vector<NodeInfo> SceneDriver::findAll(const NodeQuery& query) const
{
    const Rect screen(Vec2{}, Director::shared().getWinSize());
    std::vector<NodeInfo> found = nodes();
    // Nodes centred off the screen are left out, since a touch at their centre would miss the
    // screen.
    std::erase_if(found,
                  [&](const NodeInfo& info) { return !screen.contains(info.rect.center()) || !query.matches(info); });
    return found;
}

std::optional<NodeInfo> SceneDriver::find(const NodeQuery& query) const
{
    const std::vector<NodeInfo> found = findAll(query);
    // The last in drawing order lies on top.
    return found.empty() ? std::nullopt : std::optional(found.back());
}

NodeInfo SceneDriver::waitFor(const NodeQuery& query, int maxFrames)
{
    if (!stepUntil([&] { return sees(query); }, maxFrames))
        throw std::runtime_error("never saw " + query.description);
    return *find(query);
}

void SceneDriver::waitUntilGone(const NodeQuery& query, int maxFrames)
{
    if (!stepUntil([&] { return !sees(query); }, maxFrames))
        throw std::runtime_error("still seeing " + query.description);
}

void SceneDriver::tap(Vec2 point)
{
    // With 0 frames nothing moves: one frame runs for the press and one for the release.
    drag(point, point, 0);
}

void SceneDriver::tap(const NodeQuery& query)
{
    tap(waitFor(query).rect.center());
}

void SceneDriver::drag(Vec2 from, Vec2 to, int frames)
{
    _finger.press(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger stands at 1/4, 2/4, 3/4 and 4/4 of the way. The press and the
        // release add two frames.
        _finger.move(blend(from, to, static_cast<float>(frame) / frames));
        step();
    }
    _finger.release(to);
    step();
}

void SceneDriver::type(const std::string& text)
{
    EditBox* box = EditBox::focused();
    if (!box)
        throw std::runtime_error("no edit box has the focus");
    box->insertText(text);
    step();
}

void SceneDriver::pressBack()
{
    KeypadDispatcher::shared().keyPressed(Key::Back);
    step();
}

Image SceneDriver::screenshot()
{
    // If the last frame was not drawn, the game moves on by one frame here to get an up-to-date
    // draw list.
    if (!_lastFrameDrawn)
        runFrame(true);
    if (!_window)
        _window = std::make_unique<Window>(Window::Kind::Offscreen, _size);
    const Size shown = Director::shared().getViewport().size;
    return GraphicsDevice::current().drawToImage(
        _renderer->drawList(), {static_cast<int>(shown.width), static_cast<int>(shown.height)}, {0, 0, 0, 255});
}

void SceneDriver::saveScreenshot(const std::string& path)
{
    if (!screenshot().save(path))
        throw std::runtime_error("cannot write " + path);
}

} // namespace pipwall
