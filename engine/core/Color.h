/*
 * Plain colour values with 8 bits a channel, compared channel by channel. A default `Color` is
 * white and a default `Color4` opaque white, so either leaves a picture unchanged when multiplied
 * with it.
 */
#pragma once

#include <cstdint>

namespace pipwall {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity, not premultiplied.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4&) const = default;
};

constexpr Color COLOR_WHITE{255, 255, 255};
constexpr Color COLOR_BLACK{0, 0, 0};

constexpr Color4 withOpacity(Color color, std::uint8_t opacity)
{
    return {color.r, color.g, color.b, opacity};
}

} // namespace pipwall
