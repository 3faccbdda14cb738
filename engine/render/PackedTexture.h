#pragma once

#include "engine/render/Image.h"

#include <array>

namespace pipwall {

/// The 128-bit key of packed textures, most significant word first.
using TextureKey = std::array<std::uint32_t, 4>;

/// Reads a ".pvr.ccz" file (see docs/formats.md). Nothing if the bytes are damaged or the key is wrong.
std::optional<Image> unpackTexture(std::string_view bytes, const TextureKey& key);

} // namespace pipwall
