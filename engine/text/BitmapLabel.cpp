/*
 * Breaks a text into lines when it is set, and draws them glyph by glyph from the top left. Both
 * steps use the font's advances, so the font must be in place before the text, as it is in the
 * creation.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace pipwall {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile)
{
    auto* label = createObject<BitmapLabel>();
    label->_font = &BitmapFont::named(fontFile);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setString(text);
    return label;
}

void BitmapLabel::setString(const std::string& text)
{
    _text = text;
    _lines = breakLines(decodeUtf8(text), 0, [this](char32_t code) { return _font->glyph(code).advance; });
    // The maximum of an empty range is undefined, so there must be at least one line even for an
    // empty text.
    setContentSize({std::ranges::max(_lines, {}, &TextLine::width).width, _lines.size() * _font->lineHeight()});
}

void BitmapLabel::describe(NodeDescription& description) const
{
    description.text = _text;
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld)
{
    // Since y points up, the pen starts at the height and moves down: two lines of 90 start at 180
    // and 90.
    Vec2 pen{0, getHeight()};
    for (const TextLine& line : _lines) {
        for (const char32_t code : line.text) {
            const BitmapFont::Glyph& glyph = _font->glyph(code);
            renderer.drawRect({glyph.texture, getIsGrayScale()}, toWorld, {pen + glyph.area.origin, glyph.area.size},
                              glyph.uv, withOpacity(getColor(), getOpacity()));
            pen.x += glyph.advance;
        }
        pen = {0, pen.y - _font->lineHeight()};
    }
}

} // namespace pipwall
