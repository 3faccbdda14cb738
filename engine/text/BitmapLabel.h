#pragma once

#include "engine/scene/Node.h"
#include "engine/text/LineBreaking.h"

namespace pipwall {

class BitmapFont;

/// UTF-8 text in a bitmap font, anchored at its centre; cheap to change. Colour and opacity tint all its glyphs.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);

    const std::string& getString() const { return _text; }
    void setString(const std::string& text);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const BitmapFont* _font = nullptr;
    std::string _text;
    std::vector<TextLine> _lines;
};

} // namespace pipwall
