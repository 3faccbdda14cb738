/*
 * Supplies shader sources as text: two are built in, others are read from a pair of files when
 * their key is first asked for. Nothing is compiled here. References handed out stay good as the
 * map grows, since a std::map does not move its entries, and no method removes one.
 */
#include "engine/render/ShaderCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace pipwall {

namespace {

// Maps points to clip space: with an area 960 wide, u_scale.x is 2 / 960, so x = 480 gives 480 * 2
// / 960 - 1 = 0, the middle.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_scale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Only the nearest mipmap is sampled. The bias picks the larger one until it would shimmer, which keeps art sharp.
constexpr const char* STANDARD_SOURCE = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord, -0.6) * v_color;
})";

constexpr const char* SOLID_SOURCE = R"(
precision highp float;
varying vec4 v_color;
void main()
{
    gl_FragColor = v_color;
})";

std::optional<std::string> readSource(const std::string& file)
{
    auto source = Files::shared().read(file);
    if (!source)
        reportMissing("shader", file);
    return source;
}

} // namespace

ShaderCache& ShaderCache::shared()
{
    return immortal<ShaderCache>();
}

ShaderCache::ShaderCache()
    : _standard{"standard", VERTEX_SOURCE, STANDARD_SOURCE}, _solid{"solid", VERTEX_SOURCE, SOLID_SOURCE}
{
}

const Shader& ShaderCache::grayScale()
{
    // The pointer spares later calls the strings and the map lookup.
    if (!_grayScale)
        _grayScale = &load(GRAY_SCALE_KEY, "Shaders/GrayScale.vsh", "Shaders/GrayScale.fsh");
    return *_grayScale;
}

const Shader& ShaderCache::load(const std::string& key, const std::string& vertexFile, const std::string& fragmentFile)
{
    if (const Shader* known = find(key))
        return *known;
    // Each stage falls back alone, so a missing fragment file still leaves the vertex source that
    // was read.
    return _loaded[key] = {key, readSource(vertexFile).value_or(_standard.vertexSource),
                           readSource(fragmentFile).value_or(_standard.fragmentSource)};
}

const Shader* ShaderCache::find(const std::string& key) const
{
    const auto entry = _loaded.find(key);
    return entry == _loaded.end() ? nullptr : &entry->second;
}

} // namespace pipwall
