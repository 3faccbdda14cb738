#pragma once

#include "bake/core/Files.h"
#include "bake/image/Drawing.h"
#include "bake/skeleton/Skeleton.h"

namespace pipwall::bake {

struct Picture {
    std::string name;
    std::string sheet; ///< empty for a file of its own
    Drawing drawing;
};

struct BitmapFont {
    std::string name;
    double size = 0;
    double lineHeight = 0;
    double spacing = 0;             ///< added to each advance
    std::vector<std::string> texts; ///< the files and folders whose characters it must show
    Drawing glyph;                  ///< with the pen at the top of the line, and "@" for the character
};

/// Everything that the sources under art/ and skeletons/ describe.
struct Art {
    std::vector<Picture> pictures;
    std::vector<Skeleton> skeletons;
    std::vector<BitmapFont> fonts;

    Art() = default;

    /// Throws a SourceError for a bad source.
    explicit Art(const Path& content);
};

} // namespace pipwall::bake
