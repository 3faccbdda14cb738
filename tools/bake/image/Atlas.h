#pragma once

#include "bake/image/Image.h"

namespace pipwall::bake {

/// Images packed onto texture pages.
struct Atlas {
    struct Placement {
        size_t page = 0;
        Box box; ///< in the page's points
    };

    std::vector<Image> pages;          ///< each holds images of one density
    std::vector<Placement> placements; ///< in the order of the images

    /// Pages are kept small, so that the game decodes a sheet on several threads, unless an image needs more.
    explicit Atlas(const std::vector<Image>& images);
    Atlas(const std::vector<Image>& images, int maxSide);

    /// The sheet file, given a name for each page and each image.
    std::string describe(const std::vector<std::string>& textures, const std::vector<std::string>& frames) const;
};

/// These begin with a space.
std::string xmlAttribute(const std::string& name, double value);
std::string xmlAttributes(const Box& box);

} // namespace pipwall::bake
