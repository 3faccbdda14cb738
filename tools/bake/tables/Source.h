#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>

// Reading a table's source strictly: a misspelt key or a short list throws std::runtime_error, where the JSON library
// would hand out a silent zero.
namespace pipwall::bake::tables {

const Json::Value& member(const Json::Value& object, const std::string& key);
double number(const Json::Value& object, const std::string& key);

/// The list under a key, which must have exactly that many entries.
const Json::Value& list(const Json::Value& object, const std::string& key, Json::ArrayIndex size);

Json::Value makeList(std::initializer_list<Json::Value> entries);

/// The nearest integer; throws when the game's 32-bit integers cannot hold it.
int rounded(double value);

} // namespace pipwall::bake::tables
