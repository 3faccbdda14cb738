#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace pipwall {

/// The JSON object that the text holds, or nothing if it holds anything else.
std::optional<Json::Value> parseJsonObject(const std::string& text);

} // namespace pipwall
