#pragma once

#include <json/value.h>

// The regular tables: each function turns a short source into the rows that the game reads.
namespace pipwall::bake::tables {

constexpr Json::ArrayIndex ELEMENT_COUNT = 5;

Json::Value expandDice(const Json::Value& source);
Json::Value expandEquipment(const Json::Value& source);
Json::Value expandSkills(const Json::Value& source);

/// One row [items, gold] for each level from 0, which nobody has, to the last that can be left.
/// `track` is "mage" or "dice".
Json::Value expandLevelCosts(const Json::Value& source, const char* track);

} // namespace pipwall::bake::tables
