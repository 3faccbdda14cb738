/*
 * Runs the scene one step at a time and maps between frame pixels and design points. A step
 * advances the scheduler by a set interval, switches to a scene that replaceScene left waiting,
 * visits the scene and then the notification node, and drains the pool. Because the switch waits,
 * a scene is not taken down inside the scheduled call that replaces it.
 */
#include "engine/scene/Director.h"

#include "engine/core/Immortal.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

Director& Director::shared()
{
    return immortal<Director>();
}

Director::Director() : _renderer(std::make_unique<NullRenderer>()) {}

Director::~Director() = default;

void Director::setRenderer(std::unique_ptr<Renderer> renderer)
{
    _renderer = std::move(renderer);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy)
{
    if (_frameSize.width <= 0 || _frameSize.height <= 0)
        _frameSize = design;
    _winSize = design;
    // A 640 x 960 design on a 750 x 1334 frame gets 640 * 1334 / 750, rounded to 1138, as its
    // height.
    if (policy == ResolutionPolicy::FixedWidth)
        _winSize.height = std::round(design.width * _frameSize.height / _frameSize.width);
}

Rect Director::getViewport() const
{
    if (_winSize.width <= 0 || _winSize.height <= 0)
        return {Vec2{}, _frameSize};
    // The smaller ratio fits the whole area in: 960 x 640 on 1136 x 640 gives scale 1 and a left
    // margin of 88.
    const float scale = std::min(_frameSize.width / _winSize.width, _frameSize.height / _winSize.height);
    const Size size{std::round(_winSize.width * scale), std::round(_winSize.height * scale)};
    return {Vec2{std::floor((_frameSize.width - size.width) / 2), std::floor((_frameSize.height - size.height) / 2)},
            size};
}

Vec2 Director::frameToDesign(Vec2 pixel) const
{
    const Rect viewport = getViewport();
    if (viewport.size.width <= 0 || viewport.size.height <= 0)
        return {};
    // Frame y counts down from the top, design y up from the bottom.
    return {(pixel.x - viewport.minX()) * _winSize.width / viewport.size.width,
            (_frameSize.height - pixel.y - viewport.minY()) * _winSize.height / viewport.size.height};
}

void Director::replaceScene(Scene* scene)
{
    _nextScene = scene;
}

void Director::setNotificationNode(Node* node)
{
    // The local reference keeps the old node alive through onExit, though the member already holds
    // the new one.
    if (const RefPtr<Node> old = std::exchange(_notificationNode, node))
        old->onExit();
    if (node)
        node->onEnter();
}

void Director::step(bool draw)
{
    if (!_animating)
        return;
    Scheduler::shared().advance(_interval);
    if (_nextScene)
        changeScene();
    visit(draw ? *_renderer : immortal<NullRenderer>());
    AutoreleasePool::drain();
}

void Director::changeScene()
{
    // Emptied before the hooks run, so a replaceScene from onEnter waits for the next step.
    const RefPtr<Scene> next = std::exchange(_nextScene, nullptr);
    if (_scene) {
        _scene->onExit();
        _scene->stopTree();
    }
    _scene = next;
    if (next)
        next->onEnter();
}

void Director::visit(Renderer& renderer)
{
    renderer.beginFrame(_frameSize, getViewport(), _winSize);
    if (const RefPtr<Node> scene = _scene)
        scene->visit(renderer, {});
    if (const RefPtr<Node> node = _notificationNode)
        node->visit(renderer, {});
    renderer.endFrame();
}

void Director::shutdown()
{
    // With the waiting scene dropped, changeScene takes down the current one and puts nothing in
    // its place.
    _nextScene.reset();
    changeScene();
    setNotificationNode(nullptr);
    AutoreleasePool::drain();
}

} // namespace pipwall
