/*
 * Lays text out in points at once, but paints it only when it is drawn. Changes to text, font or
 * box go through `layOut`, which breaks the lines and sets the content size. Alignment and outline
 * leave those alone and merely drop the texture. `draw` makes a new texture if there is none or if
 * the screen's pixels per point have changed.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextRaster.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace pipwall {

namespace {

/// Two texels to a pixel stay sharp wherever between pixels the label comes to lie.
constexpr float OVERSAMPLING = 2;
constexpr float MAX_TEXTURE_SIDE = 4096;
/// Room, in ems, for the parts of glyphs that reach beyond their advance.
constexpr float OVERHANG = 0.15f;

/// The share of the spare room that goes before the text.
float shareBefore(auto alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.f;
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, Size box, HAlign horizontal,
                     VAlign vertical)
{
    auto* label = createObject<Label>();
    label->setAnchorPoint({0.5f, 0.5f});
    // Text and box are set directly, because their setters would lay out before there is a font.
    // `setFont` comes last and does the one layout.
    label->_text = text;
    label->_box = box;
    label->setAlignment(horizontal, vertical);
    label->setFont(fontFile, fontSize);
    return label;
}

void Label::setString(const std::string& text)
{
    if (text == _text)
        return;
    _text = text;
    layOut();
}

void Label::setFont(const std::string& fontFile, float fontSize)
{
    _font = &Font::named(fontFile);
    _fontSize = fontSize;
    layOut();
}

void Label::setBox(Size box)
{
    _box = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
    _texture.reset();
}

void Label::setOutline(float width)
{
    _outline = std::max(width, 0.f);
    _texture.reset();
}

void Label::describe(NodeDescription& description) const
{
    description.text = _text;
}

void Label::layOut()
{
    _lines = breakLines(decodeUtf8(_text), _box.width, [this](char32_t c) { return _font->advance(c) * _fontSize; });
    // Taking the maximum needs at least one line, which `breakLines` provides even for an empty
    // text.
    _textSize = {std::ranges::max(_lines, {}, &TextLine::width).width, _lines.size() * _font->lineHeight() * _fontSize};
    setContentSize({_box.width > 0 ? _box.width : _textSize.width, _box.height > 0 ? _box.height : _textSize.height});
    _texture.reset();
}

// The texture covers the text alone, not its box. Text that is higher than the box spills over rather than being lost.
void Label::makeTexture(float pixelsPerPoint)
{
    const float margin = _outline + OVERHANG * _fontSize;
    const Size padded{_textSize.width + 2 * margin, _textSize.height + 2 * margin};
    // At 1.5 pixels per point the scale is 3. Text 2000 points wide would then need 6000 texels,
    // so the scale falls to 4096 / 2000 = 2.048 and the text is less sharp, but whole.
    const float scale =
        std::min(pixelsPerPoint * OVERSAMPLING, MAX_TEXTURE_SIDE / std::max(padded.width, padded.height));
    const auto texels = [scale](float points) { return std::max(1, static_cast<int>(points * scale)); };

    TextRaster raster{_font, _fontSize * scale, _outline * scale, {texels(padded.width), texels(padded.height)}, {}};
    // Baselines are measured down from the top of the texture, margin included.
    float baseline = margin + _font->ascent() * _fontSize;
    for (const TextLine& line : _lines) {
        // Aligns a line within the widest one; the block as a whole is aligned within the box
        // further down.
        const float left = margin + (_textSize.width - line.width) * shareBefore(_horizontal);
        raster.lines.push_back({line.text, left * scale, baseline * scale});
        baseline += _font->lineHeight() * _fontSize;
    }

    // Worked back from whole texels, as `texels` cuts off fractions. The padded size would stretch
    // the picture slightly.
    const Size size{raster.size.width / scale, raster.size.height / scale};
    const float left = (getWidth() - _textSize.width) * shareBefore(_horizontal) - margin;
    // Here y runs upwards from the box's lower edge. For text higher than the box the spare room
    // is negative: aligned to the top it spills out below, aligned to the bottom it spills out
    // above.
    const float top = getHeight() - (getHeight() - _textSize.height) * shareBefore(_vertical) + margin;
    _textureArea = {Vec2(left, top - size.height), size};
    _texture = makeRef<Texture>(size, std::move(raster), Texture::Filter::Linear);
    _texturePixelsPerPoint = pixelsPerPoint;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const float pixelsPerPoint = renderer.pixelsPerPoint();
    // Written as a negation so that NaN is turned away too. Text without width has nothing to
    // paint.
    if (_textSize.width <= 0 || !(pixelsPerPoint > 0))
        return;
    if (!_texture || _texturePixelsPerPoint != pixelsPerPoint)
        makeTexture(pixelsPerPoint);
    renderer.drawRect({_texture, getIsGrayScale()}, toWorld, _textureArea, WHOLE_TEXTURE,
                      withOpacity(getColor(), getOpacity()));
}

} // namespace pipwall
