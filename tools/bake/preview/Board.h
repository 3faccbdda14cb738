#pragma once

#include "bake/image/Canvas.h"

#include <functional>

namespace pipwall::bake {

/// Lays captioned tiles out in rows, as one picture to look at.
class Board {
public:
    /// Paints in points, within the box given for the tile.
    using Painter = std::function<void(cairo_t*)>;

    /// `scale` is in pixels a point, `background` a colour such as "#567".
    Board(double scale, const std::string& background) : _scale(scale), _background(background) {}

    void add(const std::string& caption, const Box& box, Painter painter);
    void endRow();
    Image paint() const;

private:
    struct Tile {
        std::string caption;
        Box box;
        Painter painter;
        double x, y; ///< in pixels
    };

    double _scale;
    std::string _background;
    std::vector<Tile> _tiles;
    double _x = 0, _y = 0, _width = 1, _height = 1;
};

/// Paints the image into its own box.
void paintImage(cairo_t* canvas, const Image& image);

} // namespace pipwall::bake
