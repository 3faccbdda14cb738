/*
 * Shows a rectangle of a frame's texture. Changes to the frame, the crop or the flip end in
 * updateUv, which stores the texture coordinates, so draw only has to place the rectangle and hand
 * it to the renderer.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace pipwall {

Sprite* Sprite::create()
{
    return createObject<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createWithFrame(SpriteFrame::ofFile(file));
}

Sprite* Sprite::createWithFrameName(const std::string& name)
{
    return createWithFrame(SpriteFrameCache::shared().frame(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame frame)
{
    Sprite* sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setFrame(SpriteFrame frame)
{
    // Stored before the crop is set, because updateUv reads the frame's texture and right edge.
    _frame = std::move(frame);
    setContentSize(_frame.size());
    setTextureRect(_frame.rect);
}

void Sprite::setFrameName(const std::string& name)
{
    setFrame(SpriteFrameCache::shared().frame(name));
}

void Sprite::setTextureRect(const Rect& rect)
{
    _textureRect = rect;
    updateUv();
}

void Sprite::setTextureWidth(float width)
{
    setTextureRect({_textureRect.origin, Size(width, _textureRect.size.height)});
}

void Sprite::setFlipX(bool flip)
{
    _flipX = flip;
    updateUv();
}

void Sprite::updateUv()
{
    if (!_frame.texture)
        return;
    // A bar that is overfull stretches, rather than showing its neighbours on the sheet.
    Rect shown = _textureRect;
    // With a frame from x = 100 to 200 and a crop 150 wide from 100, only 100 is sampled, but draw
    // still covers 150.
    shown.size.width = std::min(shown.size.width, _frame.rect.maxX() - shown.minX());
    // A flip starts at the right edge and runs back: x 0.2 with width 0.3 becomes x 0.5 with width
    // -0.3.
    _uv = _frame.texture->uvOf(shown);
    if (_flipX)
        _uv = {_uv.maxX(), _uv.minY(), -_uv.size.width, _uv.size.height};
}

void Sprite::describe(NodeDescription& description) const
{
    description.image = _frame.name;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!_frame.texture || !(_textureRect.size.width > 0))
        return;
    // In content 100 wide, a crop of 60 starts at 50 - 30 = 20.
    const Rect local{Node::getContentSize().center() - _textureRect.size.center(), _textureRect.size};
    renderer.drawRect({_frame.texture, getIsGrayScale()}, toWorld, local, _uv, withOpacity(getColor(), getOpacity()));
}

} // namespace pipwall
