#include "engine/render/BatchingRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderCache.h"

#include <cmath>

namespace pipwall {

namespace {

/// Additive blending is premultiplied colour without alpha, so it needs no batch of its own.
Pixel vertexColor(Color4 tint, BlendMode blend)
{
    const std::uint8_t alpha = blend == BlendMode::Additive ? 0 : tint.a;
    if (tint.a == 255)
        return {tint.r, tint.g, tint.b, alpha};
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * tint.a + 127) / 255); };
    return {scaled(tint.r), scaled(tint.g), scaled(tint.b), alpha};
}

/// Whether the box around a parallelogram meets the rectangle. False too for coordinates that are not numbers.
bool mayShow(Vec2 corner, Vec2 across, Vec2 up, const Rect& visible)
{
    const Vec2 apart = corner * 2 + across + up - visible.center() * 2;
    return std::abs(apart.x) < visible.size.width + std::abs(across.x) + std::abs(up.x) &&
           std::abs(apart.y) < visible.size.height + std::abs(across.y) + std::abs(up.y);
}

const Shader& shaderFor(const Material& material)
{
    ShaderCache& shaders = ShaderCache::shared();
    if (!material.texture)
        return shaders.solid();
    return material.gray ? shaders.grayScale() : shaders.standard();
}

/// Plain colours have no texture for the grey program to read, so they turn grey here, by the same weights.
Color4 grayOf(Color4 color)
{
    const auto gray = static_cast<std::uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
    return {gray, gray, gray, color.a};
}

} // namespace

void BatchingRenderer::beginFrame(Size, const Rect& viewport, Size winSize)
{
    _viewport = viewport;
    _list.area = winSize;
    _list.quads.clear();
    _list.batches.clear();
    setScissor(std::nullopt);
}

void BatchingRenderer::endFrame()
{
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    GraphicsDevice::current().drawToWindow(_list, {whole(_viewport.minX()),
                                                   whole(_viewport.minY()),
                                                   {whole(_viewport.size.width), whole(_viewport.size.height)}});
}

void BatchingRenderer::setScissor(const std::optional<Rect>& world)
{
    _scissor = world;
    _visible = world.value_or(Rect(Vec2{}, _list.area));
    _openMaterial.reset();
}

void BatchingRenderer::drawRect(const Material& material, const Transform& toWorld, const Rect& local, const Rect& uv,
                                Color4 tint)
{
    const Vec2 corner = toWorld.apply(local.origin);
    const Vec2 across = Vec2(toWorld.a, toWorld.b) * local.size.width;
    const Vec2 up = Vec2(toWorld.c, toWorld.d) * local.size.height;
    if (tint.a == 0 || !mayShow(corner, across, up, _visible))
        return;

    const Pixel color = vertexColor(material.gray && !material.texture ? grayOf(tint) : tint, material.blend);
    Batch& batch = batchFor(material);
    batch.translucent |= color.a != 255;
    ++batch.quadCount;

    // Filled in place: building the quad on the stack and copying it stalls the processor.
    Quad& quad = _list.quads.emplace_back();
    quad[0] = {corner, {uv.minX(), uv.maxY()}, color};
    quad[1] = {corner + across, {uv.maxX(), uv.maxY()}, color};
    quad[2] = {corner + up, {uv.minX(), uv.minY()}, color};
    quad[3] = {corner + across + up, {uv.maxX(), uv.minY()}, color};
}

Batch& BatchingRenderer::batchFor(const Material& material)
{
    if (!_openMaterial || _openMaterial->texture != material.texture || _openMaterial->gray != material.gray) {
        _openMaterial = material;
        _list.batches.push_back({material.texture, &shaderFor(material), _scissor});
    }
    return _list.batches.back();
}

} // namespace pipwall
