/*
 * Builds actions from two pieces, a scale pulse and a move there and back, and fills the animation
 * cache. The moves and scales run to absolute values, so the caller passes the node's resting
 * position, and the node returns there wherever it started.
 */
#include "framework/core/ZrAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/core/ZrString.h"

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
    // One round takes 0.3 + 0.3 + 1.5 = 2.1 seconds and leaves the node at scale 1.
    return act::forever(act::sequence(pulse(scale, 0.1f, 1, 0.2f), pulse(scale, 0.1f, 1, 0.2f), act::delay(1.5f)));
}

ActionPtr createBreathAnimationAction(float scale)
{
    // For `scale` 1 the node goes to 1.2, 1, 1.1 and 1, taking 0.3 seconds for each step.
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
    // Four moves of 0.05 seconds, so `then` runs after 0.2 seconds.
    return act::sequence(thereAndBack(position, {0, distance}, 0.05f), thereAndBack(position, {0, -distance}, 0.05f),
                         std::move(then));
}

ActionPtr createThrowAction(float degrees, ActionPtr then)
{
    return act::sequence(act::rotateTo(0.1f, degrees), act::rotateTo(0.1f, 0), std::move(then));
}

void ZrMakeCachedAnimation(const std::string& nameFormat, int first, int last, float delayPerFrame,
                           const std::string& animationName, bool backAndForth, bool fromSpriteFrames)
{
    std::vector<SpriteFrame> frames;
    for (int index = first; index <= last; ++index) {
        const std::string name = ZrFormat(nameFormat.c_str(), index);
        frames.push_back(fromSpriteFrames ? SpriteFrameCache::shared().frame(name) : SpriteFrame::ofFile(name));
    }
    // Copies `frames`, because the insertion below must not read from the vector it grows.
    Animation animation = {frames, delayPerFrame};
    // The whole list is appended in reverse, so pictures 1 to 3 play as 1, 2, 3, 3, 2, 1.
    if (backAndForth)
        animation.frames.insert(animation.frames.end(), frames.rbegin(), frames.rend());
    AnimationCache::shared().add(animationName, std::move(animation));
}

} // namespace pipwall
