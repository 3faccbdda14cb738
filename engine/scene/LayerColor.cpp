#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace pipwall {

LayerColor* LayerColor::create(Color4 color)
{
    auto* layer = createObject<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

LayerColor* LayerColor::create(Color4 color, Size size)
{
    auto* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld)
{
    if (getOpacity() > 0)
        renderer.drawRect({.gray = getIsGrayScale()}, toWorld, getLocalBounds(), {},
                          withOpacity(getColor(), getOpacity()));
}

} // namespace pipwall
