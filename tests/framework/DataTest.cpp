/*
 * Checks how JSON text becomes ZrData and back, how forgiving the readers are with values of
 * another type, and how an element is removed from a Json::Value array.
 */
#include "framework/core/ZrData.h"
#include "framework/core/ZrJsonValue.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <climits>

namespace pipwall {
namespace {

TEST(ZrData, LoadsEveryKindAndSurvivesADump)
{
    // Text after the first complete value is ignored, and of two equal keys the last one wins.
    const auto loaded = zr_json_load(R"([1.5, true, "骰", null, {}, {"a": 1, "a": [2]}] trailing)");
    // ZrArray(1, 2) with parentheses is one element of value 2, not the two elements 1 and 2.
    const ZrData expected = ZrArray{1.5, true, "骰", ZrNull(), ZrDict(), ZrDict{{"a", ZrArray(1, 2)}}};
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(zr_json_load(zr_json_dump(expected)), expected);
}

TEST(ZrData, WhatIsNotJsonLoadsAsNothing)
{
    EXPECT_FALSE(zr_json_load(""));
    EXPECT_FALSE(zr_json_load(R"({"a": 1)"));
    EXPECT_FALSE(zr_json_load_from_file("no/such/file.json"));
}

TEST(ZrData, AReaderMayExpectTheWrongShape)
{
    const ZrData reply = *zr_json_load(R"({"port": -8001.9, "huge": 1e300, "name": "abc"})");
    // Fractions are cut towards zero, and a number too large for int is clamped.
    EXPECT_EQ(reply["port"].asInt(), -8001);
    EXPECT_EQ(reply["huge"].asInt(), INT_MAX);
    EXPECT_EQ(reply["name"].count(), 3u);
    EXPECT_EQ(reply["port"].asText(), "");
    EXPECT_TRUE(reply["absent"][3]["deeper"].isNull());
}

TEST(JsonValue, RemovingPastTheEndRemovesTheLastElement)
{
    Json::Value array;
    for (const int value : {1, 2, 3})
        array.append(value);
    ZrRemoveJsonItemByIndex(array, 0);
    // The array is {2, 3} by now, so index 7 takes away the 3.
    ZrRemoveJsonItemByIndex(array, 7);
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0], 2);
}

} // namespace
} // namespace pipwall
