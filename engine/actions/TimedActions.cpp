/*
 * Builds the timed and the instant actions on one class that turns elapsed time into a fraction
 * and hands it to a step function. When the action starts, `begin` reads the node and returns that
 * function with the starting values captured. The steps for moving, turning, scaling and fading
 * write absolute values, so when two of the same kind run together, the later write wins. Instant
 * actions are tweens of duration 0.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace pipwall::act {
namespace {

class Tween final : public Action {
public:
    // A negative duration counts as 0.
    Tween(float duration, std::function<TweenStep(Node&)> begin, Easing easing)
        : _duration(std::max(duration, 0.0f)), _begin(std::move(begin)), _easing(std::move(easing))
    {
    }

    void start(Node& node) override
    {
        _elapsed = 0;
        // Must run before `consume`, which calls `_step`. A repeat calls `_begin` again, so a
        // repeated `moveBy` goes on from where the last round ended.
        _step = _begin(node);
    }

    bool consume(const Run& run, float& seconds) override
    {
        _elapsed += seconds;
        const bool over = _elapsed + TIME_TOLERANCE >= _duration;
        // The tolerance can end the action slightly before `_duration`; the difference is then
        // negative and must not be passed on as time. With a duration of 0.5 and steps of 0.2, the
        // third step reaches 0.6 and leaves 0.1.
        seconds = over ? std::max(static_cast<float>(_elapsed - _duration), 0.0f) : 0;
        const float t = over ? 1 : static_cast<float>(_elapsed / _duration);
        // The last step skips the easing, so the node lands exactly on the target whatever the
        // curve returns there.
        _step(run.node, _easing && !over ? _easing(t) : t);
        return over;
    }

private:
    float _duration;
    std::function<TweenStep(Node&)> _begin;
    Easing _easing;
    TweenStep _step;
    // A double, so that many small steps add up with little rounding error.
    double _elapsed = 0;
};

TweenStep moving(Vec2 from, Vec2 to)
{
    // At 1 the target itself is used, since from + (to - from) may be off by a rounding error.
    return [from, to](Node& node, float t) { node.setPosition(t == 1 ? to : from + (to - from) * t); };
}

TweenStep turning(float from, float degrees)
{
    return [from, degrees](Node& node, float t) { node.setRotation(from + degrees * t); };
}

TweenStep fading(float from, float to)
{
    return [from, to](Node& node, float t) {
        // The cast needs a value from 0 to 255. It holds because both ends are in that range and
        // fades take no easing that could overshoot.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(blend(from, to, t))));
    };
}

} // namespace

ActionPtr tween(float duration, std::function<TweenStep(Node&)> begin, Easing easing)
{
    return std::make_unique<Tween>(duration, std::move(begin), std::move(easing));
}

ActionPtr moveTo(float duration, Vec2 position, Easing easing)
{
    const auto begin = [position](Node& node) { return moving(node.getPosition(), position); };
    return tween(duration, begin, std::move(easing));
}

ActionPtr moveBy(float duration, Vec2 offset, Easing easing)
{
    const auto begin = [offset](Node& node) { return moving(node.getPosition(), node.getPosition() + offset); };
    return tween(duration, begin, std::move(easing));
}

ActionPtr scaleTo(float duration, float scale, Easing easing)
{
    return scaleTo(duration, Vec2{scale, scale}, std::move(easing));
}

ActionPtr scaleTo(float duration, Vec2 scale, Easing easing)
{
    const auto begin = [scale](Node& start) {
        return [from = Vec2{start.getScaleX(), start.getScaleY()}, scale](Node& node, float t) {
            const Vec2 now = blend(from, scale, t);
            node.setScale(now.x, now.y);
        };
    };
    return tween(duration, begin, std::move(easing));
}

ActionPtr rotateTo(float duration, float degrees, Easing easing)
{
    const auto begin = [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes a
        // turn of 20, which starts at 10 - 20 = -10, the same direction as 350, and ends at 10.
        const float turn = std::remainder(degrees - node.getRotation(), 360.0f);
        return turning(degrees - turn, turn);
    };
    return tween(duration, begin, std::move(easing));
}

ActionPtr rotateBy(float duration, float degrees, Easing easing)
{
    const auto begin = [degrees](Node& node) { return turning(node.getRotation(), degrees); };
    return tween(duration, begin, std::move(easing));
}

ActionPtr fadeTo(float duration, int opacity)
{
    return tween(duration, [opacity](Node& node) { return fading(node.getOpacity(), std::clamp(opacity, 0, 255)); });
}

ActionPtr fadeIn(float duration)
{
    return tween(duration, [](Node&) { return fading(0, 255); });
}

ActionPtr fadeOut(float duration)
{
    return tween(duration, [](Node&) { return fading(255, 0); });
}

ActionPtr blink(float duration, int times)
{
    return tween(duration, [times](Node&) {
        // Each blink is hidden in its first half and shown in its second: with 3 blinks, t = 0.1
        // gives 0.3, hidden, and t = 0.2 gives 0.6, shown. The test for 1 is needed because a
        // whole number of blinks has a remainder of 0, which would leave the node hidden.
        return [times](Node& node, float t) { node.setVisible(t == 1 || std::fmod(t * times, 1.0f) >= 0.5f); };
    });
}

ActionPtr delay(float duration)
{
    return tween(duration, [](Node&) { return [](Node&, float) {}; });
}

ActionPtr call(Callback<Node*> callback)
{
    // A tween of duration 0 is over in its first step, so the callback runs once for each start
    // and the step's time is left for the next action.
    return tween(0, [callback](Node&) { return [callback](Node& node, float) { callback(&node); }; });
}

ActionPtr removeSelf()
{
    return call([](Node* node) { node->removeFromParent(); });
}

} // namespace pipwall::act
