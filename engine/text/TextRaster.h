#pragma once

#include "engine/render/Image.h"

namespace pipwall {

class Font;

/// Lines of text and where they go in a picture. All lengths are pixels.
struct TextRaster {
    struct Line {
        std::u32string text;
        float left = 0;
        float baseline = 0; ///< from the top
    };

    Font* font = nullptr;
    float fontSize = 0;
    float outline = 0;
    PixelSize size;
    std::vector<Line> lines;

    /// White letters over their black outline.
    Image operator()() const;
};

} // namespace pipwall
