#include "framework/core/ZrAnimation.h"

#include "engine/actions/Actions.h"

namespace pipwall {
namespace {

ActionPtr pulse(float peak, float rise, float rest, float fall)
{
    return act::sequence(act::scaleTo(rise, peak), act::scaleTo(fall, rest));
}

ActionPtr thereAndBack(Vec2 position, Vec2 offset, float eachWay)
{
    return act::sequence(act::moveTo(eachWay, position + offset), act::moveTo(eachWay, position));
}

} // namespace

ActionPtr createHeartBeatAnimationAction(float scale)
{
    return act::forever(act::sequence(pulse(scale, 0.1f, 1, 0.2f), pulse(scale, 0.1f, 1, 0.2f), act::delay(1.5f)));
}

ActionPtr createBreathAnimationAction(float scale)
{
    return act::forever(act::sequence(pulse(scale + 0.2f, 0.3f, scale, 0.3f), pulse(scale + 0.1f, 0.3f, scale, 0.3f)));
}

ActionPtr createUpDownAnimation(Vec2 position, float distance)
{
    return act::forever(thereAndBack(position, {0, distance}, 0.3f));
}

ActionPtr createLeftRightAnimation(Vec2 position)
{
    return act::forever(thereAndBack(position, {20, 0}, 0.5f));
}

ActionPtr createRightUpAnimation(Vec2 position)
{
    return act::forever(thereAndBack(position, {15, 15}, 0.5f));
}

ActionPtr createShotAction(Vec2 position, float distance, ActionPtr then)
{
    return act::sequence(thereAndBack(position, {0, distance}, 0.05f), thereAndBack(position, {0, -distance}, 0.05f),
                         std::move(then));
}

ActionPtr createThrowAction(float degrees, ActionPtr then)
{
    return act::sequence(act::rotateTo(0.1f, degrees), act::rotateTo(0.1f, 0), std::move(then));
}

} // namespace pipwall
