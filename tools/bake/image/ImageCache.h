#pragma once

#include "bake/core/Files.h"
#include "bake/image/Drawing.h"

#include <set>

namespace pipwall::bake {

/// Rendered drawings on disk, so that a sheet with one changed picture draws one picture. Safe on several threads.
class ImageCache {
public:
    explicit ImageCache(Path folder) : _folder(std::move(folder)) {}

    bool has(const Drawing& drawing) const;

    /// Renders and stores the drawing unless that was done before.
    Image get(const Drawing& drawing) const;

    void keepOnly(const std::set<std::string>& keys) const;

private:
    Path _folder;
};

} // namespace pipwall::bake
