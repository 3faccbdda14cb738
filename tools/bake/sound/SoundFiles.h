#pragma once

#include "bake/sound/Synth.h"

namespace pipwall::bake {

/// 16-bit stereo.
std::string encodeWav(const Stereo& sound);

/// With the header that tells a decoder the exact length, which a seamless loop needs.
std::string encodeMp3(const Stereo& sound);

} // namespace pipwall::bake
