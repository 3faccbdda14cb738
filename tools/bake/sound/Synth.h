#pragma once

#include "bake/sound/Score.h"

#include <array>

namespace pipwall::bake {

constexpr int SAMPLE_RATE = 44100;

/// Left and right, of equal length.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays the score at its level. An effect ends in silence; what rings on past the end of music is laid over its
/// beginning, so that it loops without a seam.
Stereo synthesise(const Score& score);

} // namespace pipwall::bake
