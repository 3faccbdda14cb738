#pragma once

#include <json/value.h>

#include <map>
#include <string>

namespace pipwall::bake::tables {

/// Finished tables by their bare names, such as "map".
using TableSet = std::map<std::string, Json::Value>;

} // namespace pipwall::bake::tables
