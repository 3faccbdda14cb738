/*
 * Works over whole pixel buffers: one method cuts off the empty border and moves the box along
 * with it, the other turns premultiplied words into straight bytes.
 */
#include "bake/image/Image.h"

#include <algorithm>

namespace pipwall::bake {

Image Image::trimmed() const
{
    // The bounds start inside out, so the first inked pixel sets them, and they stay so when there
    // is none. `right` and `bottom` are exclusive.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) != 0) {
                // Ink at x = 5 gives left 4 and right 7, a spare pixel on both sides, as far as
                // the image reaches.
                left = std::min(left, std::max(x - 1, 0));
                right = std::max(right, std::min(x + 2, width));
                top = std::min(top, std::max(y - 1, 0));
                // Rows come in rising order, so the latest one is the lowest and needs no
                // std::max.
                bottom = std::min(y + 2, height);
            }
        }
    }
    if (left >= right)
        return {0, 0, {}, density};

    const double stepX = box.width / width, stepY = box.height / height;
    Image result(right - left, bottom - top,
                 {box.x + left * stepX, box.y + top * stepY, (right - left) * stepX, (bottom - top) * stepY}, density);
    for (int y = top; y < bottom; ++y)
        std::copy_n(&pixels[size_t(y) * width + left], result.width, &result.at(0, y - top));
    return result;
}

std::string Image::rgba() const
{
    std::string bytes(pixels.size() * 4, '\0');
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t alpha = pixels[i] >> 24;
        // Dividing by this alpha is impossible; the four bytes stay zero.
        if (alpha == 0)
            continue;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = (pixels[i] >> (16 - 8 * channel)) & 0xff;
            // Divides with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The limit
            // catches a channel larger than its alpha.
            bytes[i * 4 + channel] = static_cast<char>(std::min(255u, (value * 255 + alpha / 2) / alpha));
        }
        bytes[i * 4 + 3] = static_cast<char>(alpha);
    }
    return bytes;
}

} // namespace pipwall::bake
