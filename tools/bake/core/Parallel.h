#pragma once

#include <cstddef>
#include <functional>

namespace pipwall::bake {

/// Calls `work` with every index below `count`, on all cores. When calls throw, the others still run, and then the
/// fault of the lowest index is rethrown.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace pipwall::bake
