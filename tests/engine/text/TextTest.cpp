/*
 * Checks UTF-8 conversion, line breaking and the sizes of labels drawn from outline and bitmap
 * fonts. Line breaking is tested alone with a made-up width for each character; the label tests
 * then measure whole texts. Missing fonts and glyphs must be reported and still take up room.
 */
#include "../Assets.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(decodeUtf8("aé法🎲"), U"aé法🎲");
    EXPECT_EQ(encodeUtf8(U"aé法🎲"), "aé法🎲");
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate, a value beyond
    // Unicode and a byte UTF-8 never uses. Each gives one replacement character, whatever its
    // length, and the z after it survives.
    for (const char* bad : {"\x80", "\xe6\xb3", "\xc0\xaf", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf", "\xff"})
        EXPECT_EQ(decodeUtf8(bad + std::string("z")), U"\ufffdz");
}

TEST(LineBreaking, WordsAndPunctuationStayTogether)
{
    // Every character counts as 1 and a line holds 6. A comma may not start a line and an opening
    // bracket may not end one, so a character moves down early; a number moves as a whole.
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"roll a die now", "roll a|die|now|"},
        {"unbreakable", "unbrea|kable|"},
        {"合成两个相同的骰子", "合成两个相同|的骰子|"},
        {"合成两个骰子，攻击", "合成两个骰|子，攻击|"},
        {"合成两个骰（五）", "合成两个骰|（五）|"},
        {"获得金币1000枚", "获得金币|1000枚|"},
        {"a\r\n\nb", "a||b|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const TextLine& line : breakLines(decodeUtf8(text), 6, [](char32_t) { return 1; }))
            lines += encodeUtf8(line.text) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(Label, IsAsLargeAsItsTextWhereItHasNoBox)
{
    Label* label = Label::create("五位法师", FONT, 50);
    const float lineHeight = label->getHeight();
    EXPECT_EQ(label->getWidth(), 200);
    EXPECT_NEAR(lineHeight, 60, 5);

    // Two characters of 50 fit into 120, so four make two lines; a height of 0 follows the text.
    label->setBox({120, 0});
    EXPECT_EQ(label->getContentSize(), Size(120, 2 * lineHeight));
    label->setString("法师");
    EXPECT_EQ(label->getContentSize(), Size(120, lineHeight));
    label->setBox({120, 300});
    EXPECT_EQ(label->getContentSize(), Size(120, 300));
}

TEST(Label, MissingFontsAndGlyphsAreReportedAndStillTakeRoom)
{
    const Assets assets;
    assets.addSheet();
    assets.add("broken.ttf", "no font");
    assets.add("art.fnt", R"(<font texture="page.png" lineHeight="30"><glyph code="27874" advance="25"/></font>)");

    // 27874 is the code of 波. The wider line has two of them, 2 * 25 = 50, and two lines of 30
    // make 60.
    EXPECT_EQ(BitmapLabel::create("波波\n波", "art.fnt")->getContentSize(), Size(50, 60));
    EXPECT_GT(BitmapLabel::create("第", "art.fnt")->getWidth(), 0);
    EXPECT_GT(BitmapLabel::create("1", "absent.fnt")->getWidth(), 0);
    EXPECT_GT(Label::create("1", "broken.ttf", 30)->getWidth(), 0);
    EXPECT_GT(Label::create("🎲", FONT, 30)->getWidth(), 0);
    // The reports come in the order of the calls above, and a missing glyph is named together with
    // its font.
    EXPECT_THAT(missingAssets(),
                testing::ElementsAre("glyph art.fnt:第", "font absent.fnt", "font broken.ttf", "glyph " + FONT + ":🎲"));
}

} // namespace
} // namespace pipwall
