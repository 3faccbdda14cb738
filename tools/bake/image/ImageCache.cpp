/*
 * Keeps each rendered drawing in a file named by the drawing's key, so equal drawings share an
 * entry and a changed one looks for a new name. An entry is a raw header followed by the deflated
 * pixels, still premultiplied. Old entries stay until keepOnly() is told which keys still count.
 */
#include "bake/image/ImageCache.h"

#include "bake/image/Encoding.h"

#include <zlib.h>

#include <cstring>

namespace pipwall::bake {
namespace {

// Goes to disk byte for byte, so changing a field or its order changes the file format.
struct Header {
    int width;
    int height;
    Box box;
    double density;
};

std::string pack(const Image& image)
{
    const Header header{image.width, image.height, image.box, image.density};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           deflateBytes({reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * 4});
}

std::optional<Image> unpack(const std::string& bytes)
{
    Header header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    Image image(header.width, header.height, header.box, header.density);
    // Tells zlib how much room there is; a stream that holds more fails and counts as no entry.
    uLongf size = image.pixels.size() * 4;
    if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size,
                   reinterpret_cast<const Bytef*>(bytes.data() + sizeof header), bytes.size() - sizeof header) != Z_OK)
        return std::nullopt;
    return image;
}

} // namespace

bool ImageCache::has(const Drawing& drawing) const
{
    return std::filesystem::exists(_folder / drawing.key());
}

Image ImageCache::get(const Drawing& drawing) const
{
    const Path file = _folder / drawing.key();
    // An entry that does not unpack is treated like a missing one: it is rendered again and
    // overwritten. has() looks only at whether the file exists.
    if (std::filesystem::exists(file))
        if (std::optional<Image> image = unpack(readFile(file)))
            return std::move(*image);
    Image image = drawing.render();
    writeFile(file, pack(image));
    return image;
}

void ImageCache::keepOnly(const std::set<std::string>& keys) const
{
    // The set must name every drawing still wanted, since an empty one clears all listed files.
    for (const Path& file : listFiles(_folder))
        if (!keys.contains(file.filename()))
            std::filesystem::remove(file);
}

} // namespace pipwall::bake
