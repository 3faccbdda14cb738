#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <vector>

/// The actions. Durations are seconds; each starts from what the node is like when its turn comes.
///
///     die->runAction(act::sequence(act::moveTo(0.3f, cell, ease::bounceOut()), act::call({this, &Board::onLanded})));
namespace pipwall::act {

ActionPtr moveTo(float duration, Vec2 position, Easing easing = {});
ActionPtr moveBy(float duration, Vec2 offset, Easing easing = {});
ActionPtr scaleTo(float duration, float scale, Easing easing = {});
ActionPtr scaleTo(float duration, Vec2 scale, Easing easing = {});
/// Turns the shorter way round.
ActionPtr rotateTo(float duration, float degrees, Easing easing = {});
ActionPtr rotateBy(float duration, float degrees, Easing easing = {});
ActionPtr fadeTo(float duration, int opacity);
/// From opacity 0 to 255.
ActionPtr fadeIn(float duration);
/// From opacity 255 to 0.
ActionPtr fadeOut(float duration);
ActionPtr blink(float duration, int times);
ActionPtr delay(float duration);

/// The function may take the node that runs the action.
ActionPtr call(Callback<Node*> callback);
ActionPtr removeSelf();

/// One after the other; time left over by one goes to the next.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest is over.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

/// The general timed action: at its start `begin` looks at the node and answers the function that sets the node to
/// each fraction of the way, the last time to exactly 1.
using TweenStep = std::function<void(Node&, float)>;
ActionPtr tween(float duration, std::function<TweenStep(Node&)> begin, Easing easing = {});

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> listOf(Actions... actions)
{
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<ActionPtr>... Actions>
ActionPtr sequence(Actions... actions)
{
    return sequence(listOf(std::move(actions)...));
}

template <std::same_as<ActionPtr>... Actions>
ActionPtr together(Actions... actions)
{
    return together(listOf(std::move(actions)...));
}

} // namespace pipwall::act
