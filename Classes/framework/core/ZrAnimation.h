#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <string>

namespace pipwall {

// These run forever.

/// Two quick beats from scale 1 to `scale`, then a rest.
ActionPtr createHeartBeatAnimationAction(float scale);
/// Swells a little above `scale` and sinks back.
ActionPtr createBreathAnimationAction(float scale);
ActionPtr createUpDownAnimation(Vec2 position, float distance);
ActionPtr createLeftRightAnimation(Vec2 position);
ActionPtr createRightUpAnimation(Vec2 position);

// These run once, and then run `then`.

ActionPtr createShotAction(Vec2 position, float distance, ActionPtr then);
ActionPtr createThrowAction(float degrees, ActionPtr then);

/// Caches an animation of the pictures that `nameFormat` (with one "%d") names from `first` to `last`: sprite frames,
/// or else image files.
void ZrMakeCachedAnimation(const std::string& nameFormat, int first, int last, float delayPerFrame,
                           const std::string& animationName, bool backAndForth, bool fromSpriteFrames);

} // namespace pipwall
