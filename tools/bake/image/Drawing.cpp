/*
 * Turns an SVG fragment into an image through librsvg and Cairo. `render` settles the area first,
 * by a coarse trial drawing if no box is given, then draws that area at its final density. `key`
 * hashes the same fields that decide the pixels.
 */
#include "bake/image/Drawing.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/image/Canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace pipwall::bake {
namespace {

constexpr int MAX_PIXELS = 4096;
constexpr double LARGE_AREA = 600 * 600;

// Ink is found by drawing a wide area coarsely: unlike asking for the geometry, that takes in blurs and shadows.
constexpr Box SEARCH_AREA = {-3072, -3072, 6144, 6144};
// One pixel covers 12 units, so the search image is 512 pixels square.
constexpr double SEARCH_DENSITY = 1.0 / 12;

std::string format(const Box& box)
{
    return formatNumber(box.x) + " " + formatNumber(box.y) + " " + formatNumber(box.width) + " " +
           formatNumber(box.height);
}

[[noreturn]] void fail(GError* error)
{
    // Copied before the error that owns the message is freed.
    const std::string reason = trim(error->message);
    g_error_free(error);
    throw std::runtime_error(reason);
}

Image rasterise(const std::string& svg, const Box& box, double density)
{
    const double width = std::round(box.width * density), height = std::round(box.height * density);
    // Checked before the image is allocated.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_PIXELS)
        throw std::runtime_error("cannot make an image of " + formatNumber(width) + " by " + formatNumber(height));

    // The pixel size is rounded, so its proportions can differ slightly from the box;
    // `preserveAspectRatio='none'` stretches the drawing to fill it instead of leaving a margin.
    const std::string document = "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" +
                                 format(box) +
                                 "' stroke-linejoin='round' stroke-linecap='round' "
                                 "font-family='WenQuanYi Micro Hei'>" +
                                 svg + "</svg>";
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle)
        fail(error);

    Image image(static_cast<int>(width), static_cast<int>(height), box, density);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), canvasOn(image).get(), &viewport, &error))
        fail(error);
    return image;
}

} // namespace

// `place` is left out, as it affects only error messages; equal drawings from different sources
// share a key.
std::string Drawing::key() const
{
    return contentHash(svg + (box ? format(*box) : "") + (trim ? " trim " : " ") + formatNumber(density));
}

Image Drawing::render() const
{
    return blaming(place, [this] {
        const Box area = box ? *box : rasterise(svg, SEARCH_AREA, SEARCH_DENSITY).trimmed().box;
        if (!box && area.width == 0)
            throw std::runtime_error("it draws nothing");
        // Used only when no positive density is set. Exactly 600 by 600 still counts as fine, and
        // 700 by 600 as coarse.
        const double usual = area.width * area.height > LARGE_AREA ? COARSE_DENSITY : FINE_DENSITY;
        const Image image = rasterise(svg, area, density > 0 ? density : usual);
        return trim ? image.trimmed() : image;
    });
}

} // namespace pipwall::bake
