#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace pipwall {

/// How much of each pixel a glyph covers, top row first.
struct GlyphMask {
    int left = 0; ///< from the pen to the left edge
    int top = 0;  ///< from the baseline up to the top edge
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A TrueType face. Measures are in ems: multiply them by the font size. What the file lacks, or everything if it is
/// missing or broken, is reported and shown as an empty box.
class Font {
public:
    /// Loads on first use; a font stays for the life of the process.
    static Font& named(const std::string& file);
    explicit Font(const std::string& file);

    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }
    float advance(char32_t code);

    /// The glyph at a size in pixels, grown by `outline` pixels on every side. Valid until the next call.
    const GlyphMask& mask(char32_t code, float size, float outline);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    unsigned glyphIndex(char32_t code) const;
    GlyphMask rasterize(char32_t code, float size, float outline) const;

    std::string _file;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
    float _ascent = 0.9f;
    float _lineHeight = 1.2f;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::tuple<char32_t, float, float>, GlyphMask> _masks;
};

} // namespace pipwall
