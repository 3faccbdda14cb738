/*
 * Checks that JSON of any shape can be read through JsonTree without being changed, and that
 * edits, copies and failed parses leave a tree in a known state. A missing step gives a null view
 * that can be asked further.
 */
#include "Game/data/JsonTree.h"

#include <gmock/gmock.h>

#include <climits>

namespace pipwall {
namespace {

using testing::ElementsAre;

TEST(JsonView, ANumberIndexesAListOrNamesAMember)
{
    JsonTree tree;
    tree.parse(R"({"10": [4, {"hp": 2.9}], "2": "b", "-2147483648": true})");

    EXPECT_EQ(tree[10][0].asInt(), 4);
    EXPECT_EQ(tree["10"][1]["hp"].asInt(), 2);
    EXPECT_FLOAT_EQ(tree[10][1]["hp"].asFloat(), 2.9f);
    EXPECT_EQ(tree[10][0].asString(), "4");
    EXPECT_TRUE(tree[INT_MIN].asBool());
    // ids() sorts by value and names() by text, where "10" comes before "2".
    EXPECT_THAT(tree.ids(), ElementsAre(INT_MIN, 2, 10));
    EXPECT_THAT(tree.names(), ElementsAre("-2147483648", "10", "2"));
}

TEST(JsonView, AnyShapeReadsAsMissingValuesAndIsLeftAsItWas)
{
    for (const char* text : {"null", "\"text\"", "[]", "[[1]]", "{}", R"({"a": {"b": 1}})"}) {
        SCOPED_TRACE(text);
        JsonTree tree;
        tree.parse(text);
        // Kept for comparison, because JsonCpp's own non-const operator[] adds a null member when
        // a name is missing.
        const Json::Value before = tree.value();

        EXPECT_TRUE(tree[-1].isNull() && tree[7].isNull() && tree["x"][0]["y"].isNull() && tree[""].isNull());
        EXPECT_EQ(tree.asInt(), 0);
        EXPECT_FALSE(tree.asBool());
        EXPECT_EQ(tree[0].asString() + tree["a"].asString(), "");
        EXPECT_EQ(std::ranges::distance(tree), tree.size());
        EXPECT_EQ(tree.names().empty(), !tree.isObject() || tree.empty());
        EXPECT_EQ(tree.value(), before);
    }
}

TEST(JsonView, NumbersBeyondAnIntStopAtItsLimits)
{
    JsonTree tree;
    // 4294967296 is 2 to the power of 32, so merely cutting it to 32 bits would give 0.
    tree.parse("[1e30, -1e30, 4294967296]");
    EXPECT_EQ(tree[0].asInt(), INT_MAX);
    EXPECT_EQ(tree[1].asInt(), INT_MIN);
    EXPECT_EQ(tree[2].asInt(), INT_MAX);
}

TEST(JsonTree, AFailedParseLeavesNothingBehind)
{
    // The tree starts as a list of one, so null shows that neither the old value nor a half-read
    // one stays. 5000 open brackets exceed JsonCpp's default depth limit, which it reports by
    // throwing.
    for (const std::string& text : {std::string(R"({"a": 1, "b": [2, )"), std::string(), std::string(5000, '[')}) {
        JsonTree tree = jsonList(1);
        tree.parse(text);
        EXPECT_TRUE(tree.isNull());
    }
}

TEST(JsonTree, EditingMakesItsPathAndCopiesStayApart)
{
    JsonTree tree = jsonList("not an object");
    tree.edit(3, "level") = 5;
    JsonTree copy = tree;
    JsonTree assigned;
    assigned = tree;
    tree.edit(3, "level") = 6;
    // The view refers to the tree being assigned, so its value must be taken before the old
    // content is released.
    tree = tree[3];

    EXPECT_EQ(copy["3"]["level"].asInt(), 5);
    EXPECT_EQ(assigned["3"]["level"].asInt(), 5);
    EXPECT_EQ(tree["level"].asInt(), 6);
}

} // namespace
} // namespace pipwall
