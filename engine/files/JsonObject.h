#pragma once

#include <json/value.h>

#include <string>

namespace pipwall {

/// The JSON object that the text holds; an empty one if it holds anything else.
Json::Value parseJsonObject(const std::string& text);

} // namespace pipwall
