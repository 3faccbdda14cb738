/*
 * Reads a font's glyphs from XML once for each file name and finds them by code point. The
 * placeholder is made before the constructor can return early, so a font that failed to load still
 * answers for any code.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/XmlAsset.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

namespace pipwall {

namespace {

constexpr float FALLBACK_LINE_HEIGHT = 90;

} // namespace

const BitmapFont& BitmapFont::named(const std::string& file)
{
    // An unordered_map does not move its elements, so references handed out earlier hold when more
    // fonts are added.
    return immortal<std::unordered_map<std::string, BitmapFont>>().try_emplace(file, file).first->second;
}

BitmapFont::BitmapFont(const std::string& file) : _file(file)
{
    const XmlAsset xml(file, "font");
    _lineHeight = xml.root().attribute("lineHeight").as_float(FALLBACK_LINE_HEIGHT);
    const float side = _lineHeight / 3;
    _placeholder = {
        TextureCache::shared().placeholder(), WHOLE_TEXTURE, {0, -_lineHeight + side / 2, side, side}, side};
    if (!xml.root())
        return;

    _texture = TextureCache::shared().load(xml.root().attribute("texture").value());
    for (const pugi::xml_node glyph : xml.root().children("glyph")) {
        const Rect rect = rectOf(glyph);
        // The file measures downwards from the top of the line, but y points up here and a rect
        // starts at its lower edge: a top of 10 and a height of 20 give -30.
        const Vec2 corner{glyph.attribute("left").as_float(), -glyph.attribute("top").as_float() - rect.size.height};
        _glyphs[glyph.attribute("code").as_uint()] = {
            _texture, _texture->uvOf(rect), {corner, rect.size}, glyph.attribute("advance").as_float()};
    }
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t code) const
{
    if (const auto entry = _glyphs.find(code); entry != _glyphs.end())
        return entry->second;
    if (_texture) // else the whole font has been reported
        reportMissing("glyph", _file + ":" + encodeUtf8({&code, 1}));
    return _placeholder;
}

} // namespace pipwall
