/*
 * Records a node's drawing into a list of its own, has the graphics device turn that into an
 * image, and shows the image as the sprite's frame.
 */
#include "engine/render/RenderTexture.h"

#include "engine/files/Files.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/GraphicsDevice.h"

#include <algorithm>

namespace pipwall {

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* node = createObject<RenderTexture>();
    node->show(Image({std::clamp(width, 1, Image::MAX_SIDE), std::clamp(height, 1, Image::MAX_SIDE)}));
    return node;
}

void RenderTexture::render(Node* node, Pixel background)
{
    const Size size(_image->width(), _image->height());
    BatchingRenderer recorder;
    recorder.beginFrame(size, {Vec2{}, size}, size);
    // Holds the node during the visit; afterwards the list owns the textures it needs.
    if (const RefPtr<Node> keepAlive = node)
        node->visit(recorder, {});
    // The recorder's endFrame() is left out because it would draw to the window.
    show(GraphicsDevice::current().drawToImage(recorder.drawList(), _image->size(), background));
}

bool RenderTexture::saveToFile(const std::string& name) const
{
    return _image->save(Files::shared().writablePath() + name);
}

void RenderTexture::show(Image image)
{
    _image = std::make_shared<const Image>(std::move(image));
    const Size size(_image->width(), _image->height());
    // The texture shares the pixels, so it can supply them again even after this node is gone.
    setFrame({{}, makeRef<Texture>(size, [pixels = _image] { return *pixels; }), {Vec2{}, size}});
}

} // namespace pipwall
