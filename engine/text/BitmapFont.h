#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace pipwall {

/// Glyphs baked into a texture (see docs/formats.md).
class BitmapFont {
public:
    struct Glyph {
        Texture* texture = nullptr;
        Rect uv;
        Rect area; ///< from the pen, at the top of the line
        float advance = 0;
    };

    /// Loads on first use; a font and its texture stay for the life of the process.
    static const BitmapFont& named(const std::string& file);
    explicit BitmapFont(const std::string& file);

    float lineHeight() const { return _lineHeight; }
    /// A glyph that the font lacks is reported, and the placeholder stands in for it.
    const Glyph& glyph(char32_t code) const;

private:
    std::string _file;
    RefPtr<Texture> _texture;
    float _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _placeholder;
};

} // namespace pipwall
