/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels and writes such pixels back to files,
 * through SDL_image. Decoding first checks the signature and the size in the header, then copies
 * the decoded surface into the image's own pixels and premultiplies them. Saving goes the other
 * way on a copy. Failures come back as an empty optional or false.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace pipwall {

namespace {

constexpr int JPEG_QUALITY = 90;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

/// A surface over the image's own pixels.
Surface viewOf(Image& image)
{
    // The surface only borrows the pixels, so the image must outlive it.
    return own(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 32,
                                                  image.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

/// 0 beyond the end.
int bigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    if (offset + length > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, length))
        value = value << 8 | byte;
    return static_cast<int>(value);
}

PixelSize measureJpeg(std::string_view bytes)
{
    // Walks the segments: a marker of two bytes, then a length that counts itself but not the
    // marker. A length of 16 at offset 2 puts the next segment at 2 + 2 + 16 = 20. A length beyond
    // the end reads as 0, so the offset still grows and the walk ends.
    for (std::size_t at = JPEG_SIGNATURE.size(); at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const int marker = bigEndian(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) // the start of a baseline, extended or progressive frame
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

// Divides by alpha, so it must not be 0. A channel of 100 at alpha 128 gives (25500 + 64) / 128 =
// 199; a channel greater than its alpha is held at 255.
void unpremultiply(Pixel& pixel)
{
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
}

} // namespace

Image::Image(PixelSize size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width) * size.height, fill)
{
}

std::optional<PixelSize> Image::measure(std::string_view bytes)
{
    PixelSize size;
    if (bytes.starts_with(PNG_SIGNATURE))
        size = {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    else if (bytes.starts_with(JPEG_SIGNATURE))
        size = measureJpeg(bytes);
    // A side with its top bit set has become negative and is refused here, as is the 0 by 0 of an
    // unknown format.
    if (std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > MAX_SIDE)
        return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!measure(bytes))
        return std::nullopt;
    // Left to its first use, the library would set itself up on several threads at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
    if (!decoded)
        return std::nullopt;

    Image image({decoded->w, decoded->h});
    // Copies alpha as it is. Blending would weight the colours by alpha here, and premultiply()
    // would do it again.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0)
        return std::nullopt;
    image.premultiply();
    return image;
}

bool Image::save(const std::string& path) const
{
    Image straight = *this;
    for (Pixel& pixel : straight._pixels) {
        if (pixel.a != 0 && pixel.a != 255)
            unpremultiply(pixel);
    }
    const Surface surface = viewOf(straight);
    if (!surface || _pixels.empty())
        return false;
    if (path.ends_with(".jpg"))
        return IMG_SaveJPG(surface.get(), path.c_str(), JPEG_QUALITY) == 0;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const
{
    // True for an image without pixels.
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::premultiply()
{
    for (Pixel& pixel : _pixels) {
        if (pixel.a == 255)
            continue;
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

void Image::flipRows()
{
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + width(), &at(0, bottom));
}

} // namespace pipwall
