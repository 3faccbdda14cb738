/*
 * Ships the text font and draws bitmap fonts from it and a glyph drawing. Planning settles which
 * characters a bitmap font holds and how far each advances, and makes one drawing for each. The
 * job later gets the images in that same order, packs them on one page and writes the texture and
 * the XML that describes it. Glyphs, drawings and images are matched by index alone, so their
 * order must not change in between.
 */
#include "bake/steps/Steps.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/image/Encoding.h"

#include <glib.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <set>

namespace pipwall::bake {
namespace {

const Path TEXT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int MAX_FONT_TEXTURE = 4096;

/// The characters that the text font has, and how far each moves the pen.
class FontMetrics {
public:
    FontMetrics()
    {
        FT_Library library = nullptr;
        // The library is handed to its owner before the face is opened, so that it is released
        // even if the constructor throws.
        FT_Init_FreeType(&library);
        _library.reset(library);
        if (FT_New_Face(library, TEXT_FONT.c_str(), 0, &_face) != 0)
            throw SourceError(TEXT_FONT, "cannot read the font");
    }

    // Index 0 is FreeType's glyph for a missing character.
    bool has(char32_t code) const { return FT_Get_Char_Index(_face, code) != 0; }

    /// As a share of the font's size.
    double advance(char32_t code) const
    {
        // Unscaled metrics are in font units: 1024 in a font of 2048 units to the em gives 0.5.
        // bitmapFontJob turns that into pixels, so size 40 with spacing 2 advances by 22.
        FT_Load_Char(_face, code, FT_LOAD_NO_SCALE);
        return static_cast<double>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr; // goes with the library
};

struct Glyph {
    char32_t code;
    double advance;
};

// Printable ASCII is always in; beyond it, only what the font's texts contain. The set drops
// repeats and gives a fixed order.
std::set<char32_t> wantedCharacters(const Path& content, const BitmapFont& font)
{
    std::set<char32_t> codes;
    for (char32_t code = ' '; code <= '~'; ++code)
        codes.insert(code);
    for (const std::string& source : font.texts) {
        for (const Path& file : listFiles(content / source)) {
            const std::string text = readFile(file);
            // Must come before the loop below, which steps by each character's first byte and
            // could run past the end of malformed text.
            if (!g_utf8_validate(text.c_str(), std::ssize(text), nullptr))
                throw SourceError(file, "it is not UTF-8");
            for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
                if (*at & 0x80)
                    codes.insert(g_utf8_get_char(at));
        }
    }
    return codes;
}

Drawing glyphDrawing(Drawing drawing, char32_t code)
{
    // The reference that replaces a mark, such as &#65; for A, holds no mark itself, so the search
    // can go on from the same place.
    for (size_t at = drawing.svg.find('@'); at != std::string::npos; at = drawing.svg.find('@', at))
        drawing.svg.replace(at, 1, "&#" + std::to_string(code) + ";");
    return drawing;
}

std::vector<Output> fontOutputs(const BitmapFont& font, const std::vector<Glyph>& glyphs,
                                const std::vector<Image>& images)
{
    const Atlas atlas(images, MAX_FONT_TEXTURE);
    if (atlas.pages.size() != 1)
        throw std::runtime_error("its glyphs must fit on one page");

    const std::string texture = Path(font.name).replace_extension(".png");
    std::string xml = "<font texture=\"" + texture + "\"" + xmlAttribute("lineHeight", font.lineHeight) + ">\n";
    for (size_t i = 0; i < glyphs.size(); ++i)
        xml += "<glyph" + xmlAttribute("code", glyphs[i].code) + xmlAttributes(atlas.placements[i].box) +
               xmlAttribute("left", images[i].box.x) + xmlAttribute("top", images[i].box.y) +
               xmlAttribute("advance", glyphs[i].advance) + "/>\n";
    return {{font.name, xml + "</font>\n"}, {texture, encodePng(atlas.pages[0]), atlas.pages[0].box}};
}

Job bitmapFontJob(const Path& content, const BitmapFont& font)
{
    Job job{font.name, font.glyph.place, formatNumber(font.lineHeight), {}, nullptr};
    const FontMetrics metrics;
    std::vector<Glyph> glyphs;
    for (const char32_t code : wantedCharacters(content, font)) {
        // A character that the font lacks is left out of the bitmap font without an error.
        if (!metrics.has(code))
            continue;
        glyphs.push_back({code, metrics.advance(code) * font.size + font.spacing});
        // The advances end up in the XML but not in the drawings, so they have to count as inputs
        // for a change in them to be noticed.
        job.inputs += " " + formatNumber(glyphs.back().advance);
        job.drawings.push_back(glyphDrawing(font.glyph, code));
    }
    job.run = [font, glyphs](const std::vector<Image>& images) { return fontOutputs(font, glyphs, images); };
    return job;
}

} // namespace

void planFonts(const Path& content, const Art& art, Jobs& jobs)
{
    jobs.push_back(copyJob("FZYHJW.ttf", TEXT_FONT, readFile(TEXT_FONT)));
    for (const BitmapFont& font : art.fonts)
        jobs.push_back(bitmapFontJob(content, font));
}

} // namespace pipwall::bake
