#include "engine/scene/Layer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace pipwall {

Layer* Layer::create()
{
    return createObject<Layer>();
}

Layer::Layer()
{
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    setContentSize(Director::shared().getWinSize());
}

void Layer::setTouchEnabled(bool enabled)
{
    if (std::exchange(_touchEnabled, enabled) == enabled || !isRunning())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().remove(this);
}

void Layer::setKeypadEnabled(bool enabled)
{
    KeypadDispatcher::shared().remove(this);
    if (enabled)
        KeypadDispatcher::shared().add(this);
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().add(this, 0, true);
}

void Layer::onEnter()
{
    if (_touchEnabled)
        registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    if (_touchEnabled)
        TouchDispatcher::shared().remove(this);
    Node::onExit();
}

void Layer::describe(NodeDescription& description) const
{
    if (_touchEnabled)
        description.touchPriority = TouchDispatcher::shared().priorityOf(this);
}

} // namespace pipwall
