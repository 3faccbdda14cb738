#pragma once

#include "bake/image/Image.h"

#include <string_view>

namespace pipwall::bake {

std::string encodePng(const Image& image);

/// What is transparent comes out black.
std::string encodeJpeg(const Image& image);

/// The scrambled container of docs/formats.md; `key` is 32 hexadecimal digits.
std::string encodePackedTexture(const Image& image, const std::string& key);

/// A zlib stream.
std::string deflateBytes(std::string_view bytes);

} // namespace pipwall::bake
