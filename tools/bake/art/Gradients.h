#pragma once

#include "bake/art/Color.h"

#include <string>
#include <vector>

namespace pipwall::bake {

/// A `url(#...)` paint whose id spells out the whole gradient, so that sources need not define any.
/// `kind` is "down", "across", "radial" or "ball"; the stops are evenly spaced.
std::string gradientPaint(const std::string& kind, const std::vector<Color>& stops);

/// The SVG element that such an id stands for; empty for any other id.
std::string gradientDefinition(const std::string& id);

} // namespace pipwall::bake
