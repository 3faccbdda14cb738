#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipwall {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in main memory: premultiplied RGBA, top row first.
class Image {
public:
    /// No side of a picture that is read from a file may be longer.
    static constexpr int MAX_SIDE = 8192;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    /// Reads a PNG or a JPEG.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of a PNG or a JPEG, from its header alone.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// Writes a JPEG if the path ends in ".jpg", else a PNG.
    bool save(const std::string& path) const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.width + x]; }

    bool isOpaque() const;
    /// Turns straight colours, as files hold them, into premultiplied ones.
    void premultiply();
    void flipRows();

private:
    PixelSize _size;
    std::vector<Pixel> _pixels;
};

} // namespace pipwall
