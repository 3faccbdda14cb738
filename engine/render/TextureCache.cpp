/*
 * Maps file names to textures. On a miss, load measures the file, binds a decode function to its
 * path and key, and announces the texture to the graphics device. The pixels unpacked to measure a
 * packed file are thrown away and made again when asked for. Sizes in points come from a listed
 * table, or else equal the pixel size.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/JsonObject.h"
#include "engine/render/GraphicsDevice.h"

namespace pipwall {

namespace {

constexpr const char* SIZES_FILE = "textures.json";
constexpr int PLACEHOLDER_SIDE = 120;
constexpr int PLACEHOLDER_SQUARE = 30;

Image chequerboard()
{
    Image image({PLACEHOLDER_SIDE, PLACEHOLDER_SIDE}, {255, 0, 255, 255});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Squares whose column and row add up to an odd number go dark: x = 30, y = 0 gives 1
            // + 0, while x = 30, y = 30 gives 2 and keeps its colour.
            if ((x / PLACEHOLDER_SQUARE + y / PLACEHOLDER_SQUARE) % 2 != 0)
                image.at(x, y) = {40, 40, 40, 255};
        }
    }
    return image;
}

bool isPacked(const std::string& file)
{
    return file.ends_with(".pvr.ccz");
}

/// A packed texture is unpacked for this, since nothing else shows that the key is right.
std::optional<PixelSize> measure(const std::string& file, const TextureKey& key)
{
    const std::string bytes = Files::shared().read(file).value_or("");
    if (!isPacked(file))
        return Image::measure(bytes);
    const auto image = unpackTexture(bytes, key);
    return image ? std::optional(image->size()) : std::nullopt;
}

/// Any thread.
Image decode(const std::string& file, const std::string& path, const TextureKey& key)
{
    const std::string bytes = readFile(path).value_or("");
    if (auto image = isPacked(file) ? unpackTexture(bytes, key) : Image::decode(bytes))
        return std::move(*image);
    reportMissing("picture", file);
    return chequerboard();
}

std::unordered_map<std::string, Size> readListedSizes()
{
    std::unordered_map<std::string, Size> sizes;
    const Json::Value list = parseJsonObject(Files::shared().read(SIZES_FILE).value_or(""));
    const auto isLength = [](const Json::Value& value) { return value.isNumeric() && value.asFloat() > 0; };
    for (const std::string& file : list.getMemberNames()) {
        const Json::Value& size = list[file];
        // An array that is too short yields null values, which isLength rejects, so the entry is
        // skipped.
        if (size.isArray() && isLength(size[0]) && isLength(size[1]))
            sizes[file] = {size[0].asFloat(), size[1].asFloat()};
    }
    return sizes;
}

} // namespace

TextureCache& TextureCache::shared()
{
    return immortal<TextureCache>();
}

Texture* TextureCache::load(const std::string& file)
{
    // The placeholder is kept under the name of a bad file too, so that file is not measured again
    // until removeAll.
    RefPtr<Texture>& texture = _textures[file];
    if (!texture) {
        texture = read(file);
        GraphicsDevice::current().preload(*texture);
    }
    return texture;
}

RefPtr<Texture> TextureCache::read(const std::string& file)
{
    if (const auto pixels = measure(file, _key)) {
        const std::string path = Files::shared().fullPath(file);
        // Path and key are copied into the function, so a later setTextureKey does not reach this
        // texture.
        return makeRef<Texture>(sizeInPoints(file, *pixels), std::bind_front(decode, file, path, _key));
    }
    reportMissing("picture", file);
    return placeholder();
}

Size TextureCache::sizeInPoints(const std::string& file, PixelSize pixels)
{
    // An empty list still counts as read, so a missing file is not tried again until removeAll.
    if (!_listedSizes)
        _listedSizes = readListedSizes();
    const auto listed = _listedSizes->find(file);
    return listed == _listedSizes->end() ? Size(pixels.width, pixels.height) : listed->second;
}

Texture* TextureCache::placeholder()
{
    if (!_placeholder)
        _placeholder = makeRef<Texture>(Size(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE), chequerboard);
    return _placeholder;
}

void TextureCache::removeUnused()
{
    // A count of 1 is the cache's own reference. The placeholder has another in _placeholder, so
    // names that stand for it stay.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll()
{
    _textures.clear();
    _listedSizes.reset(); // a download may have replaced the list
}

} // namespace pipwall
