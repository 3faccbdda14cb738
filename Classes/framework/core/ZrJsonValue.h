#pragma once

#include <json/forwards.h>

#include <string>

namespace pipwall {

/// Removes one element of a JSON array; an index past the end removes the last.
void ZrRemoveJsonItemByIndex(Json::Value& array, unsigned index);

/// A place to trace a value while debugging; prints nothing.
inline void ZrPrintJson(const std::string& /*label*/, const Json::Value& /*value*/) {}

} // namespace pipwall
