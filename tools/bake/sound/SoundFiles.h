#pragma once

#include "bake/sound/Synth.h"

namespace pipwall::bake {

/// 16-bit stereo.
std::string encodeWav(const Stereo& sound);

/// A loop, with the header that tells a decoder its exact length, and its ends encoded as they sound when it repeats.
std::string encodeMp3(const Stereo& loop);

} // namespace pipwall::bake
