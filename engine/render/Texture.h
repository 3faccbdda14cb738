#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <functional>

namespace pipwall {

/// A picture to draw with. It holds no pixels, only the way to make them: the graphics device asks when it needs
/// them, which is never without a display, and once more after a lost context.
class Texture : public Ref {
public:
    enum class Filter {
        Mipmaps, ///< for pictures that may be drawn at any size
        Linear,  ///< for pixels made to fit the screen
    };

    Texture(Size size, std::function<Image()> source, Filter filter = Filter::Mipmaps);
    ~Texture() override;

    /// In design points.
    Size size() const { return _size; }
    Filter filter() const { return _filter; }
    Image pixels() const { return _source(); }

    /// A rectangle in points from the upper left corner, as the fractions that `Renderer::drawRect` takes.
    Rect uvOf(const Rect& rect) const
    {
        return {rect.origin.x / _size.width, rect.origin.y / _size.height, rect.size.width / _size.width,
                rect.size.height / _size.height};
    }

private:
    Size _size;
    std::function<Image()> _source;
    Filter _filter;
};

/// The texture coordinates of a whole texture.
constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

} // namespace pipwall
