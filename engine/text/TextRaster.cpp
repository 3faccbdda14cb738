/*
 * Paints lines of text into an image by stamping glyph masks along a pen. The outline is a full
 * pass of its own before the letters, so no letter is covered by its neighbour's outline.
 */
#include "engine/text/TextRaster.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

namespace {

void stamp(Image& image, const GlyphMask& mask, int penX, int baseline, int brightness)
{
    const int left = penX + mask.left;
    const int top = baseline - mask.top;
    // The bounds clip the mask to the image, so glyphs may reach over its edges.
    for (int y = std::max(0, -top); y < std::min(mask.height, image.height() - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(mask.width, image.width() - left); ++x) {
            const int coverage = mask.coverage[y * mask.width + x];
            Pixel& pixel = image.at(left + x, top + y);
            // Colour is weighted by coverage, as is alpha: white at coverage 128 on a clear pixel
            // gives 128 in all four.
            pixel.r = pixel.g = pixel.b = (brightness * coverage + pixel.r * (255 - coverage)) / 255;
            pixel.a = coverage + pixel.a * (255 - coverage) / 255;
        }
    }
}

void stampLines(Image& image, const TextRaster& text, float growth, int brightness)
{
    for (const TextRaster::Line& line : text.lines) {
        float pen = line.left;
        for (const char32_t code : line.text) {
            // Rounded only for the stamp, so errors do not add up: advances of 10.4 land at 0, 10
            // and 21. The growth leaves the advance alone, which keeps both passes aligned.
            stamp(image, text.font->mask(code, text.fontSize, growth), std::lround(pen), std::lround(line.baseline),
                  brightness);
            pen += text.font->advance(code) * text.fontSize;
        }
    }
}

} // namespace

Image TextRaster::operator()() const
{
    Image image(size);
    if (outline > 0)
        stampLines(image, *this, outline, 0);
    stampLines(image, *this, 0, 255);
    return image;
}

} // namespace pipwall
