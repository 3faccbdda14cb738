#pragma once

#include "bake/skeleton/Skeleton.h"

namespace pipwall::bake {

/// The skeleton file of docs/formats.md. `boxes` are those of the rendered drawings, and each drawing's atlas frame is
/// named by its index.
std::string writeSkeleton(const Skeleton& skeleton, const std::vector<Box>& boxes);

} // namespace pipwall::bake
