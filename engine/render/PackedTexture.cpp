/*
 * Unpacks a texture: a 12-byte header with signature, width and height, then a scrambled zlib
 * stream of straight RGBA pixels. The header is checked first, since its size decides how much
 * memory is set aside. The stream is then unscrambled, inflated straight into the image and
 * premultiplied.
 */
#include "engine/render/PackedTexture.h"

#include <zlib.h>

namespace pipwall {

namespace {

constexpr std::string_view SIGNATURE = "PWTX";
constexpr std::size_t HEADER_SIZE = 12;
constexpr std::size_t KEY_SIZE = sizeof(TextureKey);

// The caller must make sure that four bytes follow the offset.
std::uint32_t littleEndian(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << 8 * i;
    return value;
}

std::vector<Bytef> unscramble(std::string_view stream, const TextureKey& key)
{
    std::vector<Bytef> plain(stream.begin(), stream.end());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Takes the key's bytes from the top of each word: i = 5 reads word 1 shifted right by 16,
        // its second highest byte.
        const std::uint32_t keyByte = key[i % KEY_SIZE / 4] >> (24 - 8 * (i % 4));
        // The number of the pass through the key is mixed in too, cut to its low byte.
        plain[i] ^= static_cast<Bytef>(keyByte ^ (i / KEY_SIZE));
    }
    return plain;
}

std::optional<PixelSize> readHeader(std::string_view bytes)
{
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with(SIGNATURE))
        return std::nullopt;
    const std::uint32_t width = littleEndian(bytes, 4);
    const std::uint32_t height = littleEndian(bytes, 8);
    if (width == 0 || height == 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

std::optional<Image> unpackTexture(std::string_view bytes, const TextureKey& key)
{
    const auto size = readHeader(bytes);
    if (!size)
        return std::nullopt;

    const std::vector<Bytef> stream = unscramble(bytes.substr(HEADER_SIZE), key);
    Image image(*size);
    const uLongf expected = sizeof(Pixel) * size->width * size->height;
    uLongf length = expected;
    // Inflating stops at the image's end, and a stream that yields fewer bytes is refused too.
    if (uncompress(reinterpret_cast<Bytef*>(image.data()), &length, stream.data(), stream.size()) != Z_OK ||
        length != expected)
        return std::nullopt;
    image.premultiply();
    return image;
}

} // namespace pipwall
