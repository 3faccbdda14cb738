/*
 * Opens TrueType faces with FreeType and turns characters into advances and coverage masks.
 * `named` keeps one `Font` per file name, and each has a library and face of its own. A mask is
 * looked up by character, size and outline; on a miss, `rasterize` loads the outline, thickens it,
 * grows it if asked, renders it and copies the pixels out. Failures on the way end in a hollow
 * box, so callers get something to draw.
 */
#include "engine/text/Font.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace pipwall {

namespace {

constexpr std::size_t MAX_CACHED_MASKS = 4096;
// Also the width of a blank that the font lacks.
constexpr float BOX_ADVANCE = 0.7f;
/// Ems added to every stroke. Most texts are some 13 pixels high on a desktop, where a plain stroke is a pale hairline.
constexpr float EXTRA_WEIGHT = 0.03f;

// FreeType's 26.6 format counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

/// Spaces of every width need no glyph.
bool isBlank(char32_t code)
{
    return code == U' ' || code == U'\u3000' || (code >= U'\u2000' && code <= U'\u200b');
}

// A hollow rectangle standing on the baseline. Size 24 gives 12 by 16 pixels with an edge of 2.
// The minimum of 3 leaves a hole of at least one pixel.
GlyphMask emptyBox(float size)
{
    const int width = std::max(3, static_cast<int>(size * 0.5f));
    const int height = std::max(3, static_cast<int>(size * 0.7f));
    const int edge = std::max(1, width / 6);
    GlyphMask box{edge, height, width, height, std::vector<std::uint8_t>(width * height, 255)};
    for (int y = edge; y < height - edge; ++y)
        std::fill_n(&box.coverage[y * width + edge], width - 2 * edge, 0);
    return box;
}

void embolden(FT_Glyph glyph, float pixels)
{
    // The cast below holds for outline glyphs only.
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    FT_Outline_Embolden(&outline, toFixed(pixels));
    FT_Outline_Translate(&outline, toFixed(-pixels / 2), toFixed(-pixels / 2)); // it has grown up and to the right
}

// Takes the glyph by reference, because stroking replaces it with a new one and frees the old.
// Without a stroker the glyph stays as it was.
void grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

GlyphMask toMask(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphMask mask{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int y = 0; y < mask.height; ++y) {
        // Rows in the bitmap may be padded, so they are found by pitch and packed without gaps, as
        // readers of `coverage` index by width.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

} // namespace

void Font::Closer::operator()(FT_LibraryRec_* library) const
{
    FT_Done_FreeType(library);
}

void Font::Closer::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

Font& Font::named(const std::string& file)
{
    // The font is built in the map only if its name is new. Map entries do not move, so pointers
    // to a font stay good as others are added.
    return immortal<std::map<std::string, Font>>().try_emplace(file, file).first->second;
}

Font::Font(const std::string& file) : _file(file)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        FT_New_Face(library, Files::shared().fullPath(file).c_str(), 0, &face);
    // `_library` is declared before `_face`, so the face is destroyed first, while its library
    // still exists.
    _library.reset(library);
    _face.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) {
        // Without a face, `glyphIndex` gives 0 and the default ascent and line height stay in
        // force.
        _face.reset();
        reportMissing("font", file);
        return;
    }
    _ascent = static_cast<float>(face->ascender) / face->units_per_EM;
    // The descender is usually negative, so this adds it: 800 and -200 in an em of 1000 make 1.
    _lineHeight = static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
}

unsigned Font::glyphIndex(char32_t code) const
{
    return _face ? FT_Get_Char_Index(_face.get(), code) : 0;
}

float Font::advance(char32_t code)
{
    // The fallback is stored before the font is asked, so a missing glyph is reported once here
    // and later calls find the entry.
    const auto [entry, isNew] = _advances.try_emplace(code, BOX_ADVANCE);
    if (!isNew || !_face)
        return entry->second;

    const unsigned index = glyphIndex(code);
    FT_Fixed units = 0;
    if (index != 0 && FT_Get_Advance(_face.get(), index, FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = static_cast<float>(units) / _face->units_per_EM;
    else if (!isBlank(code))
        reportMissing("glyph", _file + ":" + encodeUtf8({&code, 1}));
    return entry->second;
}

const GlyphMask& Font::mask(char32_t code, float size, float outline)
{
    const std::tuple key{code, size, outline};
    if (const auto cached = _masks.find(key); cached != _masks.end())
        return cached->second;
    // The whole cache goes at once, which is why a returned reference may not outlive the next
    // call.
    if (_masks.size() >= MAX_CACHED_MASKS)
        _masks.clear();
    return _masks[key] = isBlank(code) ? GlyphMask() : rasterize(code, size, outline);
}

GlyphMask Font::rasterize(char32_t code, float size, float outline) const
{
    const unsigned index = glyphIndex(code);
    FT_Glyph glyph = nullptr;
    // Index 0 stands for a missing glyph or a missing face, so it must be tested before the face
    // is used. With no resolution given, FreeType assumes 72 dpi, which makes a point one pixel.
    if (index == 0 || FT_Set_Char_Size(_face.get(), 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(_face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0)
        return emptyBox(size);

    // Comes before `grow`, so the outline surrounds the letter as thickened.
    embolden(glyph, size * EXTRA_WEIGHT);
    if (outline > 0)
        grow(glyph, outline);
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0;
    GlyphMask mask = drawn ? toMask(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : emptyBox(size);
    // Rendering swaps in the bitmap glyph and frees the outline; if it fails, the outline is still
    // here. One call frees either.
    FT_Done_Glyph(glyph);
    return mask;
}

} // namespace pipwall
