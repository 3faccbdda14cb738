#pragma once

#include "bake/art/Expander.h"
#include "bake/skeleton/Skeleton.h"

namespace pipwall::bake {

/// From an expanded <skeleton>.
Skeleton readSkeleton(pugi::xml_node node, const Expander& expander);

} // namespace pipwall::bake
