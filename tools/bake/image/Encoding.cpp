/*
 * Turns finished images into byte strings for storage: PNG, JPEG, a zlib stream, and a keyed
 * container wrapped around such a stream. The three picture encoders start from Image::rgba(), so
 * they work on straight colours instead of the premultiplied ones in memory. A malformed key and
 * failures of libpng or zlib come out as exceptions.
 */
#include "bake/image/Encoding.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace pipwall::bake {
namespace {

constexpr int JPEG_QUALITY = 92;
constexpr size_t KEY_BYTES = 16;

std::array<uint8_t, KEY_BYTES> parseKey(const std::string& key)
{
    // With length and digits settled here, std::stoi below meets only proper pairs; by itself it
    // would accept a sign, or stop quietly at a bad second digit.
    if (key.size() != 2 * KEY_BYTES || key.find_first_not_of("0123456789abcdefABCDEF") != key.npos)
        throw std::runtime_error("the setting textureKey must be 32 hexadecimal digits");
    std::array<uint8_t, KEY_BYTES> bytes{};
    for (size_t i = 0; i < KEY_BYTES; ++i)
        bytes[i] = static_cast<uint8_t>(std::stoi(key.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

std::string littleEndian(uint32_t value)
{
    // Shifting gives the same order on every machine: 300 becomes the bytes 44, 1, 0, 0.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

} // namespace

std::string encodePng(const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST; // unfiltered rows are also the quickest to load

    // This is an upper bound; the write sets `size` to what it used, and the rest is cut off at
    // the end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba().data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bytes.substr(0, size);
}

std::string encodeJpeg(const Image& image)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and replaces it as it grows, so pointer and size hold good
    // only after jpeg_finish_compress, and freeing it is left to this function.
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // The fourth byte is skipped as padding, so a half transparent pixel keeps its full straight
    // colour.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::string rgba = image.rgba();
    for (size_t y = 0; y < jpeg.image_height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(&rgba[y * image.width * 4]);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string encodePackedTexture(const Image& image, const std::string& key)
{
    const auto keyBytes = parseKey(key);
    std::string stream = deflateBytes(image.rgba());
    // The number of the 16-byte block is mixed in, so neighbouring blocks differ in their pattern:
    // byte 35 meets keyBytes[3] and 2. The cast keeps the low eight bits, and applying the same
    // step again restores the stream.
    for (size_t i = 0; i < stream.size(); ++i)
        stream[i] = static_cast<char>(stream[i] ^ keyBytes[i % KEY_BYTES] ^ (i / KEY_BYTES));
    return "PWTX" + littleEndian(image.width) + littleEndian(image.height) + stream;
}

std::string deflateBytes(std::string_view bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress");
    return stream.substr(0, size);
}

} // namespace pipwall::bake
