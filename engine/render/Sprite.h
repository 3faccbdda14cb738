#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace pipwall {

/// A picture, anchored at its centre. The factories never fail: what is missing shows as a placeholder.
class Sprite : public Node {
public:
    /// An empty sprite, which has no size and draws nothing.
    static Sprite* create();
    /// From a picture file.
    static Sprite* create(const std::string& file);
    /// From a loaded sheet.
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame frame);
    Sprite();

    /// Shows another picture, whole, and takes its size.
    void setFrame(SpriteFrame frame);
    void setFrameName(const std::string& name);
    const SpriteFrame& getFrame() const { return _frame; }
    /// The name of the frame or file.
    const std::string& getImageName() const { return _frame.name; }

    /// The part of the texture that is shown, in points from its upper left corner.
    const Rect& getTextureRect() const { return _textureRect; }
    /// Crops the picture. The content size stays, and the cropped part is drawn in its centre.
    void setTextureRect(const Rect& rect);
    /// Crops from the right, as bars do.
    void setTextureWidth(float width);

    void setFlipX(bool flip);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void updateUv();

    // What every frame reads comes first, next to the node's own members.
    Rect _uv;
    Rect _textureRect;
    bool _flipX = false;
    SpriteFrame _frame;
};

} // namespace pipwall
