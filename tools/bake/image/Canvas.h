#pragma once

#include "bake/image/Image.h"

#include <cairo.h>

#include <memory>

namespace pipwall::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Cairo's view of an image's own pixels; the image must outlive it.
inline Surface surfaceOf(const Image& image)
{
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
            cairo_surface_destroy};
}

inline Canvas canvasOn(Image& image)
{
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

} // namespace pipwall::bake
