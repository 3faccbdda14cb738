/*
 * Lays tiles out while they are added and paints them later: add() moves a cursor along the row
 * and grows the total size, endRow() takes the cursor below everything so far, and paint() makes
 * an image of that size and runs the painters in order. Whatever a painter refers to must
 * therefore live until paint(). Tile positions are in pixels, boxes in points.
 */
#include "bake/preview/Board.h"

#include "bake/art/Color.h"

#include <algorithm>
#include <cmath>

namespace pipwall::bake {
namespace {

constexpr double ROW_WIDTH = 1500;
constexpr double GAP = 8;
constexpr double CAPTION_HEIGHT = 14;
constexpr double CAPTION_LETTER_WIDTH = 5.5;

} // namespace

void Board::add(const std::string& caption, const Box& box, Painter painter)
{
    // A long caption can widen its tile: 20 letters need 110 pixels, so even a picture of 50
    // pixels takes up 118 with the gap.
    const double width = std::ceil(std::max(box.width * _scale, caption.size() * CAPTION_LETTER_WIDTH)) + GAP;
    // A tile wider than a whole row is still placed; the next one then wraps.
    if (_x + width > ROW_WIDTH)
        endRow();
    _tiles.push_back({caption, box, std::move(painter), _x + GAP, _y + GAP});
    _x += width;
    _width = std::max(_width, _x + GAP);
    _height = std::max(_height, _y + std::ceil(box.height * _scale) + CAPTION_HEIGHT + GAP);
}

void Board::endRow()
{
    _x = 0;
    _y = _height;
}

Image Board::paint() const
{
    Image image(static_cast<int>(_width), static_cast<int>(_height + GAP), {}, _scale);
    const Canvas owner = canvasOn(image);
    cairo_t* canvas = owner.get();
    const Color background = Color::parse(_background);
    cairo_set_source_rgb(canvas, background.r, background.g, background.b);
    cairo_paint(canvas);

    for (const Tile& tile : _tiles) {
        // Drops the translation and scale left by the tile before.
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, tile.x, tile.y);
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_move_to(canvas, 0, CAPTION_HEIGHT - 4);
        cairo_show_text(canvas, tile.caption.c_str());

        cairo_translate(canvas, 0, CAPTION_HEIGHT);
        cairo_scale(canvas, _scale, _scale);
        cairo_set_source_rgba(canvas, 0, 0, 0, 0.12);
        cairo_rectangle(canvas, 0, 0, tile.box.width, tile.box.height);
        cairo_fill(canvas);
        // Brings the box's corner to the tile's corner, so the painter can use its own
        // coordinates, negative ones included.
        cairo_translate(canvas, -tile.box.x, -tile.box.y);
        tile.painter(canvas);
    }
    return image;
}

void paintImage(cairo_t* canvas, const Image& image)
{
    // An empty image has no width to divide by below.
    if (image.pixels.empty())
        return;
    cairo_save(canvas);
    cairo_translate(canvas, image.box.x, image.box.y);
    cairo_scale(canvas, image.box.width / image.width, image.box.height / image.height);
    // The context takes its own reference to the surface, so the temporary holder may go at the
    // end of this line.
    cairo_set_source_surface(canvas, surfaceOf(image).get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

} // namespace pipwall::bake
