#pragma once

#include "bake/core/Files.h"
#include "bake/image/Drawing.h"

#include <functional>
#include <optional>

namespace pipwall::bake {

/// One file of the assets folder.
struct Output {
    std::string name;
    std::string bytes;
    std::optional<Box> texture = std::nullopt; ///< for a texture, its size in points
};

/// Makes some assets. It runs, on any thread, only when its inputs or drawings differ from those of the last bake.
struct Job {
    std::string name;   ///< unique among the jobs: that of its main output
    std::string place;  ///< the source to blame when it fails
    std::string inputs; ///< everything but the drawings that the outputs depend on
    std::vector<Drawing> drawings = {};

    /// Gets the rendered drawings, in their order.
    std::function<std::vector<Output>(const std::vector<Image>&)> run;
};

using Jobs = std::vector<Job>;

} // namespace pipwall::bake
