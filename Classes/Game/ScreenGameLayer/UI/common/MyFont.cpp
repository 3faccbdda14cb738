/*
 * Makes labels in two ways. The `create` functions pass their arguments down to the one that takes
 * a box, which uses the engine's own outline. The `textAdd` functions instead hang further labels
 * with the same text on a first one, so that the group moves as one node. Commas for long numbers
 * are added here too.
 */
#include "Game/ScreenGameLayer/UI/common/MyFont.h"

#include <algorithm>

namespace pipwall {
namespace {

Label* shadowLabel(const std::string& text, const std::string& font, float size, float opacity)
{
    // Converting a float outside 0 to 255 to a byte is undefined, hence the clamp.
    Label* shadow = MyFont::create(text, font, size, COLOR_BLACK);
    shadow->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    return shadow;
}

void addCopy(Label* label, Label* copy, Vec2 offset, int z)
{
    // Children are placed in the label's own space, so the offset counts from the middle of its
    // content.
    copy->setPosition(label->getContentSize().center() + offset);
    label->addChild(copy, z);
}

} // namespace

Label* MyFont::createStrokeAndShadow(const std::string& text, Size box, HAlign horizontal, VAlign vertical,
                                     const std::string& font, float size, Color color, float strokeWidth,
                                     Color /*strokeColor*/, float /*shadowX*/, float /*shadowY*/)
{
    Label* label = Label::create(text, font, size, box, horizontal, vertical);
    label->setOutline(strokeWidth);
    label->setColor(color);
    return label;
}

Label* MyFont::createStrokeAndShadow(const std::string& text, const std::string& font, float size, Color color,
                                     float strokeWidth, Color strokeColor, float shadowX, float shadowY)
{
    return createStrokeAndShadow(text, {}, HAlign::Center, VAlign::Top, font, size, color, strokeWidth, strokeColor,
                                 shadowX, shadowY);
}

Label* MyFont::create(const std::string& text, const std::string& font, float size, Color color)
{
    // A plain label is one with a stroke of width 0.
    return createStroke(text, font, size, color, 0);
}

Label* MyFont::createStroke(const std::string& text, const std::string& font, float size, Color color,
                            float strokeWidth, Color strokeColor)
{
    return createStrokeAndShadow(text, font, size, color, strokeWidth, strokeColor, 0, 0);
}

Label* MyFont::createShadow(const std::string& text, const std::string& font, float size, Color color, float shadowX,
                            float shadowY)
{
    return createStrokeAndShadow(text, font, size, color, 0, COLOR_BLACK, shadowX, shadowY);
}

Label* MyFont::textAddStroke(const std::string& text, const std::string& font, float size, Color color,
                             float strokeWidth, Color strokeColor)
{
    Label* label = create(text, font, size, color);
    // One copy for each side, behind the text. A width of 2 puts them 2 points above, below, left
    // and right.
    for (const Vec2 side : {Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}})
        addCopy(label, create(text, font, size, strokeColor), side * strokeWidth, -1);
    return label;
}

Label* MyFont::textAddShadow(const std::string& text, const std::string& font, float size, Color color, float offset,
                             float opacity)
{
    Label* shadow = shadowLabel(text, font, size, opacity);
    // The shadow is the parent here, so the text is moved instead: an offset of 3 puts it 3 points
    // left and 3 up. What the caller sets on the result, such as its position, is set on the
    // shadow.
    addCopy(shadow, create(text, font, size, color), {-offset, offset}, 0);
    return shadow;
}

Label* MyFont::textAddOutlineAndShadow(const std::string& text, const std::string& font, float size, Color color,
                                       float strokeWidth, float offset, float opacity, Color strokeColor)
{
    Label* label = textAddStroke(text, font, size, color, strokeWidth, strokeColor);
    // Here the text is the parent, so the shadow gets the opposite offset and still falls to the
    // lower right.
    addCopy(label, shadowLabel(text, font, size, opacity), {offset, -offset}, -1);
    return label;
}

std::string MyFont::addCommaToNumber(const std::string& text)
{
    constexpr std::size_t GROUP = 3;
    std::string result = text;
    // Without a point, `rfind` gives the largest value and the minimum makes it the length. Going
    // from right to left keeps the positions still to come valid: "1234567.5" gets commas at 4 and
    // then at 1. The strict comparison keeps "123" from getting one in front.
    for (std::size_t end = std::min(text.rfind('.'), text.size()); end > GROUP; end -= GROUP)
        result.insert(end - GROUP, 1, ',');
    return result;
}

} // namespace pipwall
