#pragma once

#include "bake/skeleton/Skeleton.h"

namespace pipwall::bake {

/// Adds the lines of an <anim>, such as "arm turn 0, .4: -60, 0", to the animation. A line replaces an earlier one for
/// the same part and channel. `scale` is the skeleton's, by which its moves grow too.
void readMotion(const std::string& lines, const Skeleton& skeleton, double scale, Skeleton::Animation& animation);

/// Hands fades and tints down to the parts that hang on the faded ones, and shows the parts that fade in.
void resolveColors(const Skeleton& skeleton, Skeleton::Animation& animation);

} // namespace pipwall::bake
