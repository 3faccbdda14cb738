/*
 * Evaluates attribute texts in a scope nested in a palette and compares the resulting strings.
 */
#include "bake/art/Expression.h"

#include <gtest/gtest.h>

namespace pipwall::bake {
namespace {

TEST(ExpressionTest, AttributesAreWorkedOut)
{
    const Scope palette{nullptr, {{"fire", "#f00"}, {"w", "1"}, {"middle", "7"}}};
    const Scope scope{&palette, {{"w", "300"}, {"mood", "shut"}}};
    // The inner w of 300 hides the palette's 1, so w/2 - 10 - 5 is 135 and -w*.1 + 6 is -24. As
    // 300 % 7 is 6, the nested choice gives 2.
    const std::pair<const char*, const char*> cases[] = {
        {"M{w/2 - 10 - 5} {-w*.1 + 2*(1 + 2)}", "M135 -24"},
        {"{400000 + 38}", "400038"},
        {"{mood == 'open' or w >= 300 and !0 ? 1 : 2}", "1"},
        {"{w < 9 ? 1 : w % 7 == 6 ? 2 : 3}", "2"},
        {"{-0 * w}", "0"},
        {"fire", "#f00"},
        {"fade(pick(2, #00f, fire), .5)", "#ff000080"},
        // SVG's own words and functions are left alone.
        {"middle", "middle"},
        {"rotate({w})", "rotate(300)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(evaluateAttribute(text, scope), expected) << text;
}

} // namespace
} // namespace pipwall::bake
