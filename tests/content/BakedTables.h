#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace pipwall::test {

inline constexpr const char* CAMPAIGN_WAVE_TABLES[] = {"mapWave", "mapWaveHard", "mapWaveNightMare"};

/// A JSON file of the assets folder. Throws when it is missing or does not parse.
const Json::Value& bakedJson(const std::string& file);

/// A baked table by its bare name, such as "map".
const Json::Value& table(const std::string& name);

/// The row that an id (a number or a text) refers to. Throws when there is none, which fails the test.
const Json::Value& row(const std::string& tableName, const Json::Value& id);

/// The groups of all of a map's waves, in order.
std::vector<Json::Value> groupsOf(const Json::Value& waves);

} // namespace pipwall::test
