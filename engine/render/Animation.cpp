/*
 * Looks up stored animations by name and turns an animation into a tween that picks the sprite's
 * frame from the progress t.
 */
#include "engine/render/Animation.h"

#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace pipwall {

AnimationCache& AnimationCache::shared()
{
    return immortal<AnimationCache>();
}

const Animation* AnimationCache::find(const std::string& name) const
{
    const auto entry = _animations.find(name);
    return entry == _animations.end() ? nullptr : &entry->second;
}

ActionPtr act::animate(Animation animation)
{
    // Must precede the lambda, which moves the frames away.
    const float duration = animation.delayPerFrame * animation.frames.size();
    const auto show = [frames = std::move(animation.frames)](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4 and is held at 3.
        if (sprite && !frames.empty())
            sprite->setFrame(frames[std::min<std::size_t>(t * frames.size(), frames.size() - 1)]);
    };
    return tween(duration, [show](Node&) { return show; });
}

} // namespace pipwall
