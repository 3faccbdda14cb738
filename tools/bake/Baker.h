#pragma once

#include "bake/core/Files.h"

#include <iosfwd>

namespace pipwall::bake {

struct Folders {
    Path content;
    Path assets;
    Path cache; ///< what one bake leaves for the next
};

struct BakeReport {
    size_t jobsRun = 0;
    size_t drawingsRendered = 0;
};

/// Brings the assets up to date with the content, and removes those that have lost their source.
/// Throws a SourceError for a bad source.
BakeReport bake(const Folders& folders, std::ostream& progress);

} // namespace pipwall::bake
