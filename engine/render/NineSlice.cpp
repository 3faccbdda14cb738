/*
 * Draws a picture as a grid of nine quads, pairing each third of the frame's texture area with a
 * cell of the node's content box. The cells are worked out anew at every draw, so a changed
 * content size needs no further call.
 */
#include "engine/render/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace pipwall {

namespace {

/// Where the three slices begin and end along one side. Corners shrink only when two of them would not fit.
std::array<float, 4> cuts(float length, float pictureLength)
{
    // A picture 90 long over a length of 300 cuts at 0, 30, 270 and 300. Over a length of 40 the
    // corners shrink to 20 and the middle is empty.
    const float corner = std::min(pictureLength / 3, length / 2);
    return {0, corner, length - corner, length};
}

} // namespace

NineSlice* NineSlice::createWithFrameName(const std::string& name)
{
    auto* node = createObject<NineSlice>();
    node->_frame = SpriteFrameCache::shared().frame(name);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(node->_frame.size());
    return node;
}

void NineSlice::describe(NodeDescription& description) const
{
    description.image = _frame.name;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld)
{
    const auto xs = cuts(getWidth(), _frame.size().width);
    const auto ys = cuts(getHeight(), _frame.size().height);
    const Rect uv = _frame.uv();
    const Size third{uv.size.width / 3, uv.size.height / 3};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect local{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Local rows count from the bottom but texture rows from the top, so row 0 takes the
            // last third.
            const Rect part{uv.origin + Vec2(column * third.width, (2 - row) * third.height), third};
            renderer.drawRect({_frame.texture, getIsGrayScale()}, toWorld, local, part,
                              withOpacity(getColor(), getOpacity()));
        }
    }
}

} // namespace pipwall
