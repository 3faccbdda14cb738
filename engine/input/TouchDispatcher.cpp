/*
 * Routes a single touch through a list of handlers sorted by priority. The beginning of a touch
 * decides which handlers claim it, and moves and the end go only to those. Handlers are shared
 * between the list and the copies that events walk, so a removal or a changed claim takes effect
 * in the middle of an event.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace pipwall {

TouchDispatcher& TouchDispatcher::shared()
{
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::add(Layer* layer, int priority, bool swallows)
{
    remove(layer);
    // The first place not below the priority: a new 5 in [0, 5, 5] goes to index 1, ahead of its
    // equals.
    const auto place = std::ranges::lower_bound(_handlers, priority, {}, &Handler::priority);
    _handlers.insert(place, std::make_shared<Handler>(Handler{layer, priority, swallows}));
}

void TouchDispatcher::remove(Layer* layer)
{
    if (Handler* handler = find(layer))
        handler->layer.reset();
    std::erase_if(_handlers, [](const auto& handler) { return !handler->layer; });
}

TouchDispatcher::Handler* TouchDispatcher::find(const Layer* layer) const
{
    const auto found = std::ranges::find(_handlers, layer, [](const auto& handler) { return handler->layer.get(); });
    return found == _handlers.end() ? nullptr : found->get();
}

std::optional<int> TouchDispatcher::priorityOf(const Layer* layer) const
{
    const Handler* handler = find(layer);
    return handler ? std::optional(handler->priority) : std::nullopt;
}

void TouchDispatcher::ignoreTrees(std::vector<WeakRef<Node>> roots)
{
    // Consulted only when a touch begins, so a layer that has already claimed one still gets its
    // moves and end.
    _ignoredTrees = std::move(roots);
}

bool TouchDispatcher::isIgnored(const Node* node) const
{
    // Climbs the parents until a root matches or none is left. The null test must come first, as
    // the weak reference to a dead root would equal a null node.
    return node && (std::ranges::count(_ignoredTrees, node, &WeakRef<Node>::get) > 0 || isIgnored(node->getParent()));
}

void TouchDispatcher::claim(Layer* layer)
{
    // The cancelled layers run code that may drop the last owner of this one.
    const RefPtr<Layer> keepAlive = layer;
    unclaim(layer);
    // This layer's own claim was cleared first, so it gets no cancellation. The handler is looked
    // up afresh afterwards, because a callback may have removed it.
    releaseClaims(&Layer::onTouchCancelled);
    if (Handler* handler = find(layer))
        handler->claimed = true;
}

void TouchDispatcher::unclaim(Layer* layer)
{
    if (Handler* handler = find(layer))
        handler->claimed = false;
}

// Every event walks a copy of the list, since a handler may register and remove others.

void TouchDispatcher::touchBegan(Vec2 location)
{
    touchCancelled(); // in case the host never saw the last touch end
    _touch = {location, location};
    for (const auto& handler : std::vector(_handlers)) {
        const RefPtr<Layer> layer = handler->layer.lock();
        if (!layer || isIgnored(layer) || !layer->onTouchBegan(_touch))
            continue;
        handler->claimed = true;
        if (handler->swallows)
            break;
    }
}

void TouchDispatcher::touchMoved(Vec2 location)
{
    moveTo(location);
    for (const auto& handler : std::vector(_handlers)) {
        // The claim is read at each step: if a layer calls claim during this move, those after it
        // are cancelled and then skipped.
        if (const RefPtr<Layer> layer = handler->layer.lock(); layer && handler->claimed)
            layer->onTouchMoved(_touch);
    }
}

void TouchDispatcher::touchEnded(Vec2 location)
{
    moveTo(location);
    releaseClaims(&Layer::onTouchEnded);
}

void TouchDispatcher::touchCancelled()
{
    releaseClaims(&Layer::onTouchCancelled);
}

void TouchDispatcher::moveTo(Vec2 location)
{
    // Moving from (10, 10) to (14, 10) leaves a delta of (4, 0).
    _touch.previousLocation = std::exchange(_touch.location, location);
}

void TouchDispatcher::releaseClaims(void (Layer::*event)(const Touch&))
{
    for (const auto& handler : std::vector(_handlers)) {
        // The claim is cleared before the call, so a callback that ends or cancels the touch again
        // does not notify the same layer twice.
        if (const RefPtr<Layer> layer = handler->layer.lock(); layer && std::exchange(handler->claimed, false))
            (layer.get()->*event)(_touch);
    }
}

} // namespace pipwall
