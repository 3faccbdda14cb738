#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace pipwall {

/// Frames that a sprite shows in turn.
struct Animation {
    std::vector<SpriteFrame> frames;
    float delayPerFrame = 0;
};

class AnimationCache {
public:
    static AnimationCache& shared();

    void add(const std::string& name, Animation animation) { _animations[name] = std::move(animation); }
    void remove(const std::string& name) { _animations.erase(name); }
    /// Null if there is none of that name.
    const Animation* find(const std::string& name) const;

private:
    std::unordered_map<std::string, Animation> _animations;
};

namespace act {

/// Shows the frames once and stays on the last; wrap it in `forever` to loop. Only sprites can run it.
ActionPtr animate(Animation animation);

} // namespace act

} // namespace pipwall
