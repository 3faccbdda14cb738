#pragma once

#include "engine/render/PackedTexture.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace pipwall {

/// Textures by file name. Whoever holds one keeps it, also after it has left the cache.
class TextureCache {
public:
    static TextureCache& shared();

    void setTextureKey(const TextureKey& key) { _key = key; }

    /// Never null: a missing or broken file is reported, and the placeholder stands in for it.
    Texture* load(const std::string& file);
    bool contains(const std::string& file) const { return _textures.contains(file); }
    /// A glaring chequerboard.
    Texture* placeholder();

    /// Drops what nothing but the cache holds.
    void removeUnused();
    void removeAll();

private:
    RefPtr<Texture> read(const std::string& file);
    Size sizeInPoints(const std::string& file, PixelSize pixels);

    TextureKey _key{};
    std::unordered_map<std::string, RefPtr<Texture>> _textures;
    std::optional<std::unordered_map<std::string, Size>> _listedSizes;
    RefPtr<Texture> _placeholder;
};

} // namespace pipwall
