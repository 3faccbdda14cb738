#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/LineBreaking.h"

namespace pipwall {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in a TrueType font, anchored at its centre. The letters take the node's colour.
class Label : public Node {
public:
    /// Text wraps at the box's width. Where a side of the box is 0, the label is as large as its text.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize, Size box = {},
                         HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

    const std::string& getString() const { return _text; }
    void setString(const std::string& text);
    void setFont(const std::string& fontFile, float fontSize);
    float getFontSize() const { return _fontSize; }
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// A black outline, this many points wide; it does not count towards the label's size.
    void setOutline(float width);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();
    void makeTexture(float pixelsPerPoint);

    std::string _text;
    Font* _font = nullptr;
    float _fontSize = 0;
    float _outline = 0;
    Size _box;
    HAlign _horizontal = HAlign::Center;
    VAlign _vertical = VAlign::Top;

    std::vector<TextLine> _lines;
    Size _textSize;

    // Made when first drawn, to fit the screen's resolution.
    RefPtr<Texture> _texture;
    Rect _textureArea;
    float _texturePixelsPerPoint = 0;
};

} // namespace pipwall
