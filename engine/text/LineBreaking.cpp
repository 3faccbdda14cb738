/*
 * Cuts text into lines, first at line feeds and then by width. `breakLines` cleans up each
 * paragraph, and `breakParagraph` takes one line after another off its front, with
 * `firstLineLength` choosing the cut. Widths come from the caller's function, so they are in its
 * units.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>

namespace pipwall {

namespace {

using Advance = std::function<float(char32_t)>;

constexpr char32_t FIRST_IDEOGRAPHIC = 0x2e80;
// The space is here so that a break falls after a run of spaces, not before or inside it.
constexpr std::u32string_view NEVER_FIRST = U" ,.!?:;)]%，。！？：；、）】》」』”’…";
constexpr std::u32string_view NEVER_LAST = U"([（【《「『“‘";

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    return before == U' ' || before >= FIRST_IDEOGRAPHIC || after >= FIRST_IDEOGRAPHIC;
}

/// How much of a paragraph goes on its first line. Spaces may hang over the edge.
std::size_t firstLineLength(std::u32string_view paragraph, float maxWidth, const Advance& advanceOf)
{
    // 0 means that no break has been found. With characters 10 wide and a limit of 35, "ab cd"
    // overflows at "d" with the last break at 3, so "ab " is taken.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += advanceOf(paragraph[i]);
        // The first character is accepted at any width, so every line takes at least one and the
        // caller's loop ends.
        if (i > 0 && width > maxWidth && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void breakParagraph(std::u32string_view paragraph, float maxWidth, const Advance& advanceOf,
                    std::vector<TextLine>& lines)
{
    // Runs once even for an empty paragraph, which keeps blank lines.
    do {
        const std::size_t length = maxWidth > 0 ? firstLineLength(paragraph, maxWidth, advanceOf) : paragraph.size();
        TextLine line{std::u32string(paragraph.substr(0, length))};
        paragraph.remove_prefix(length);
        // Only wrapped lines lose their trailing spaces. In a line of nothing but spaces the
        // search gives npos, and adding 1 makes it 0, so all are erased.
        if (!paragraph.empty())
            line.text.erase(line.text.find_last_not_of(U' ') + 1);
        for (const char32_t code : line.text)
            line.width += advanceOf(code);
        lines.push_back(std::move(line));
    } while (!paragraph.empty());
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, const Advance& advanceOf)
{
    std::vector<TextLine> lines;
    // `start` may equal the size, so "a\n" gives "a" and an empty line, and an empty text gives
    // one line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string paragraph(text.substr(start, end - start));
        std::erase(paragraph, U'\r');
        std::ranges::replace(paragraph, U'\t', U' ');
        breakParagraph(paragraph, maxWidth, advanceOf, lines);
        start = end + 1;
    }
    return lines;
}

} // namespace pipwall
