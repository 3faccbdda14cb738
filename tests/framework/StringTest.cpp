/*
 * Checks the text helpers: filling placeholders, replacing, splitting, formatting, escaping,
 * comparing versions and counting characters. Each is called with plain values, and most cases sit
 * at an edge such as an empty separator or a missing argument.
 */
#include "framework/core/ZrString.h"

#include <gmock/gmock.h>

namespace pipwall {
namespace {

using testing::ElementsAre;

TEST(Strings, PlaceholdersAreFilledInOrder)
{
    EXPECT_EQ(ZrStringFromFormat("@1 @2 @1", "x", -5, "unused"), "x -5 x");
    EXPECT_EQ(ZrStringFromFormat("@1 @2", std::string("x")), "x @2");
    // Placeholder 1 also matches the start of "@10", and the 0 stays behind.
    EXPECT_EQ(ZrStringFromFormat("@1 @10", "x"), "x x0");
    // Without "@1" in the text this form leaves "@2" alone, whereas the form that takes a list
    // fills it.
    EXPECT_EQ(ZrStringFromFormat("only @2", "x", "y"), "only @2");
    EXPECT_EQ(ZrStringFromFormatWithData("only @2", {1, 2}), "only 2");
}

TEST(Strings, ReplaceNeverRescansWhatItInserted)
{
    std::string text = "aaaa";
    // The two pairs become "aa", which is not searched again. The result tells whether anything
    // was replaced.
    EXPECT_TRUE(ZrStringReplace(text, "aa", "a"));
    EXPECT_FALSE(ZrStringReplace(text, "b", "c"));
    EXPECT_FALSE(ZrStringReplace(text, "", "c"));
    EXPECT_EQ(text, "aa");
}

TEST(Strings, SplitAlwaysEndsWithTheRest)
{
    EXPECT_THAT(ZrSplit("a--b----", "--"), ElementsAre("a", "b", "", ""));
    EXPECT_THAT(ZrSplit("", ","), ElementsAre(""));
    // The limit is the number of cuts, so 1 gives two pieces.
    EXPECT_THAT(ZrSplit("1,2,3", ",", 1), ElementsAre("1", "2,3"));
    // An empty separator splits at runs of white space. Leading space is skipped, but trailing
    // space leaves an empty rest.
    EXPECT_THAT(ZrSplit(" a \tb\n", ""), ElementsAre("a", "b", ""));
    EXPECT_THAT(ZrSplit(" a b c", "", 1), ElementsAre("a", "b c"));
}

TEST(Strings, FormatAndEscape)
{
    const std::string longText(5000, 'x');
    EXPECT_EQ(ZrFormat("%s%03d", longText.c_str(), 7), longText + "007");
    // Letters and digits stay; every other byte becomes a percent sign and two lower-case hex
    // digits, so é gives two groups.
    EXPECT_EQ(ZrEscape("aZ9 b/é"), "aZ9%20b%2f%c3%a9");
}

TEST(Strings, VersionsCompareByTheirNumbers)
{
    EXPECT_EQ(ZrVersionCompare("1.2.3", "1.2"), 3);
    // The middle number weighs 1000 and the last one 1: 10000 - 9009 = 991. Missing or unreadable
    // parts count as 0.
    EXPECT_EQ(ZrVersionCompare("1.10.0", "1.9.9"), 991);
    EXPECT_EQ(ZrVersionCompare("beta", "0.0.1"), -1);
    EXPECT_GT(ZrVersionCompare("99999999999999999999.0.0", "1.0.0"), 0);
}

TEST(Strings, CharactersAreCountedNotBytes)
{
    EXPECT_EQ(ZrCalcStringLength("ab\n骰"), 3.5f);
    EXPECT_EQ(ZrCalcStringLength("\x80\xff\xe9\xaa"), 3.5f) << "stray bytes and a character that is cut short";
    EXPECT_EQ(ZrStrGetStrLen("a骰子b"), 4);
    // Start and count are in characters, and a count beyond the end is cut.
    EXPECT_EQ(ZrStrSub("a骰子b", 2, 99), "子b");
}

} // namespace
} // namespace pipwall
