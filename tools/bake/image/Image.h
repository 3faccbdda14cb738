#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pipwall::bake {

/// A rectangle in design points; as in SVG, y runs downwards.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as Cairo keeps them (premultiplied ARGB words, top row first), and the area that they show.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    Box box;
    double density = 1; ///< pixels a point

    Image() = default;
    Image(int width, int height, Box box, double density)
        : width(width), height(height), pixels(size_t(width) * height), box(box), density(density)
    {
    }

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Without its transparent border, but for one pixel that lets the edges fade; empty when nothing is drawn.
    Image trimmed() const;

    /// Straight RGBA bytes.
    std::string rgba() const;
};

} // namespace pipwall::bake
