/*
 * Confines the drawing of a layer and its children to a world rectangle by setting the renderer's
 * scissor around the visit. The rectangle is worked out again at each visit, so the scissor
 * follows the layer.
 */
#include "framework/widgets/ZrClippingNode.h"

#include "engine/render/Renderer.h"

namespace pipwall {

ZrClippingNode* ZrClippingNode::createWithSize(Size size)
{
    auto* node = makeAutoreleased<ZrClippingNode>();
    return node->initWithSize(size) ? node : nullptr;
}

bool ZrClippingNode::initWithSize(Size size)
{
    if (!ZrLayer::init())
        return false;
    setIgnoreAnchorForPosition(false);
    setContentSize(size);
    return true;
}

void ZrClippingNode::resetClippingRect()
{
    // A layer 200 wide at scale 0.5 gets a rectangle 100 wide.
    _clippingRect = {convertToWorldSpace({}), {getWidth() * getScaleX(), getHeight() * getScaleY()}};
}

void ZrClippingNode::onEnter()
{
    ZrLayer::onEnter();
    resetClippingRect();
}

void ZrClippingNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // An ancestor may have moved.
    resetClippingRect();
    renderer.setScissor(_clippingRect);
    ZrLayer::visit(renderer, parentToWorld);
    renderer.setScissor(std::nullopt);
}

} // namespace pipwall
