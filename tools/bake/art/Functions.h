#pragma once

#include <string>
#include <vector>

namespace pipwall::bake {

/// The functions that art sources may call: arithmetic, colours, gradients and outlines.
bool isFunction(const std::string& name);

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments);

} // namespace pipwall::bake
