#pragma once

#include "bake/Baker.h"
#include "bake/image/Image.h"

namespace pipwall::bake {

struct PreviewOptions {
    /// Shell patterns for names, sheets, or source files without their folder and ending.
    std::vector<std::string> patterns;
    double scale = 0.5;
    std::string background = "#5b6b7c";
    std::string animations = "*";
    int poses = 6; ///< of each animation; with 1, all stand side by side at their middle
};

// Both work from the sources, and throw when nothing matches.
Image contactSheet(const Folders& folders, const PreviewOptions& options);
Image poseStrips(const Folders& folders, const PreviewOptions& options);

} // namespace pipwall::bake
