#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace pipwall {

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    RefPtr<Texture> texture;
    Rect rect; ///< in points from the texture's upper left corner

    /// The whole of a picture file.
    static SpriteFrame ofFile(const std::string& file);
    /// What is shown for a frame that is missing.
    static SpriteFrame placeholder(const std::string& name);

    Size size() const { return rect.size; }
    Rect uv() const { return texture->uvOf(rect); }
};

using Sheet = std::unordered_map<std::string, SpriteFrame>;

/// Reads a sheet or a skeleton's atlas and loads its pages. One that is missing or broken is reported, and empty.
Sheet loadSheet(const std::string& file);

} // namespace pipwall
