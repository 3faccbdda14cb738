#pragma once

#include "engine/text/Label.h"

#include <string>

namespace pipwall {

inline constexpr char GAME_FONT[] = "FZYHJW.ttf";
inline constexpr char ART_FONT[] = "art_0.fnt";

inline constexpr Color COLOR_CREAM{255, 255, 223}; ///< text on dark wood or slate
inline constexpr Color COLOR_BROWN{131, 84, 0};    ///< text on parchment

/// Factories of TrueType labels. `addText` and its kin are the short way for the usual ones.
class MyFont {
public:
    // The engine's outline, which is always black. These take no notice of the stroke colour and the shadow offsets.

    /// A side of the box that is 0 follows the text.
    static Label* createStrokeAndShadow(const std::string& text, Size box, HAlign horizontal, VAlign vertical,
                                        const std::string& font, float size, Color color, float strokeWidth,
                                        Color strokeColor = COLOR_BLACK, float shadowX = 0, float shadowY = 0);
    static Label* createStrokeAndShadow(const std::string& text, const std::string& font, float size, Color color,
                                        float strokeWidth, Color strokeColor, float shadowX, float shadowY);
    static Label* create(const std::string& text, const std::string& font, float size, Color color);
    static Label* createStroke(const std::string& text, const std::string& font, float size, Color color,
                               float strokeWidth, Color strokeColor = COLOR_BLACK);
    static Label* createShadow(const std::string& text, const std::string& font, float size, Color color, float shadowX,
                               float shadowY);

    // Outlines and shadows made of copies of the label, which do not follow a later change of its text.

    static Label* textAddStroke(const std::string& text, const std::string& font, float size, Color color,
                                float strokeWidth, Color strokeColor);
    /// Returns the shadow, with the text as its child.
    static Label* textAddShadow(const std::string& text, const std::string& font, float size, Color color, float offset,
                                float opacity);
    static Label* textAddOutlineAndShadow(const std::string& text, const std::string& font, float size, Color color,
                                          float strokeWidth, float offset, float opacity, Color strokeColor);

    /// "1234567.5" becomes "1,234,567.5".
    static std::string addCommaToNumber(const std::string& text);
};

using UxFont = MyFont;

} // namespace pipwall
