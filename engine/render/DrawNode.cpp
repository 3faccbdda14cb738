/*
 * Keeps coloured rectangles in the order they were added and replays them through the renderer at
 * each draw, without a texture.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

namespace pipwall {

DrawNode* DrawNode::create()
{
    return createObject<DrawNode>();
}

void DrawNode::drawRect(const Rect& rect, Color4 fill, float borderWidth, Color4 border)
{
    _patches.push_back({rect, fill});
    if (borderWidth <= 0)
        return;
    // The strips above and below take the corners, so none overlap: a border of 2 around x 10 to
    // 110 starts at 8 and is 104 wide.
    const float left = rect.minX() - borderWidth;
    for (const float y : {rect.minY() - borderWidth, rect.maxY()})
        _patches.push_back({{left, y, rect.size.width + 2 * borderWidth, borderWidth}, border});
    for (const float x : {left, rect.maxX()})
        _patches.push_back({{x, rect.minY(), borderWidth, rect.size.height}, border});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld)
{
    for (const Patch& patch : _patches)
        renderer.drawRect({.gray = getIsGrayScale()}, toWorld, patch.rect, {}, patch.color);
}

} // namespace pipwall
