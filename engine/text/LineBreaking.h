#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pipwall {

struct TextLine {
    std::u32string text;
    float width = 0;
};

/// Splits a text at its line feeds and wherever it would grow wider than `maxWidth` (0: no limit). Latin text breaks
/// at spaces, Chinese between any two characters, but never so that punctuation is parted from what it belongs to.
/// A word that is wider than a line is cut. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf);

} // namespace pipwall
