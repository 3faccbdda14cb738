#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace pipwall {

/// The colour called "RED", "GREEN" and so on; black for an unknown name.
Color ZrColorFromName(std::string_view name);

} // namespace pipwall
