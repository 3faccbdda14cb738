/*
 * Packs images onto texture pages and writes the sheet that tells where each one landed. The
 * constructor sorts images by density, then calls `fillPage` until none wait; each call places
 * cells through `drop` and leaves the rest for the next page. Packing counts in grid units,
 * copying in pixels, and the final placements in points, which are pixels divided by density.
 */
#include "bake/image/Atlas.h"

#include "bake/core/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace pipwall::bake {
namespace {

// Cells start on multiples of 4 pixels, so the first two mipmap levels never blend neighbours.
constexpr int GRID = 4;
// Pixels on each side of an image.
constexpr int PADDING = 2;
constexpr int USUAL_SIDE = 760;
constexpr int LARGEST_SIDE = 2048;

/// An image with its padding, in units of the grid.
struct Cell {
    // Index into the images, which survives sorting and so leads back to the right placement.
    size_t image;
    int width, height;
    int x = 0, y = 0;
};

// Rounds up to whole units: 13 pixels and 4 of padding need 5 units, or 20 pixels. Even an empty
// image takes one unit.
int gridUnits(int pixels)
{
    return (pixels + 2 * PADDING + GRID - 1) / GRID;
}

/// Drops the cell into the lowest gap of a skyline; false when it would reach beyond `limit`.
bool drop(Cell& cell, std::vector<int>& skyline, int limit)
{
    // Each skyline entry is the height already filled in that column. A cell rests on the highest
    // column beneath it, and the leftmost of equally low places wins. With columns 3, 1, 1, 2 and
    // a cell 2 wide and 2 high, it lands at x 1, y 1 and leaves 3, 3, 3, 2.
    cell.y = limit;
    for (int x = 0; x + cell.width <= std::ssize(skyline); ++x) {
        // The maximum cannot be lower than this column, so the place cannot win.
        if (skyline[x] >= cell.y)
            continue;
        const int y = *std::max_element(&skyline[x], &skyline[x] + cell.width);
        if (y < cell.y) {
            cell.x = x;
            cell.y = y;
        }
    }
    if (cell.y + cell.height > limit)
        return false;
    std::fill_n(&skyline[cell.x], cell.width, cell.y + cell.height);
    return true;
}

/// Moves as many cells as fit on one roughly square page out of `waiting`.
std::vector<Cell> fillPage(std::vector<Cell>& waiting, int limit)
{
    double area = 0;
    int widest = 0;
    for (const Cell& cell : waiting) {
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
    }
    // A little wider than a square of the same area, as gaps will be lost: an area of 100 gives 12
    // columns. The widest cell must fit too, as far as the limit allows.
    std::vector<int> skyline(std::min(limit, std::max(widest, static_cast<int>(std::sqrt(area) * 1.2))));
    std::vector<Cell> placed, left;
    for (Cell& cell : waiting)
        (drop(cell, skyline, limit) ? placed : left).push_back(cell);
    // Without this the constructor would loop for ever on a cell that fits no page.
    if (placed.empty())
        throw std::runtime_error("a picture is too large for a page; lower its density");
    waiting = std::move(left);
    return placed;
}

/// The padding repeats the image's edges, so that a bar or a tile stays solid up to its border.
void copyPadded(const Image& image, const Cell& cell, Image& page)
{
    // There is no edge pixel to repeat.
    if (image.pixels.empty())
        return;
    // Covers the whole cell, so what rounding added at the right and bottom is filled as well.
    for (int y = 0; y < cell.height * GRID; ++y)
        for (int x = 0; x < cell.width * GRID; ++x)
            page.at(cell.x * GRID + x, cell.y * GRID + y) =
                image.at(std::clamp(x - PADDING, 0, image.width - 1), std::clamp(y - PADDING, 0, image.height - 1));
}

// The page ends at its outermost cells, so it can be much smaller than the limit.
Image blankPage(const std::vector<Cell>& cells, double density)
{
    int width = 0, height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, (cell.x + cell.width) * GRID);
        height = std::max(height, (cell.y + cell.height) * GRID);
    }
    return {width, height, {0, 0, width / density, height / density}, density};
}

// An image of 1000 pixels raises the side to 1004, its padded size on the grid.
int sideFor(const std::vector<Image>& images)
{
    int side = USUAL_SIDE;
    for (const Image& image : images)
        side = std::max(side, gridUnits(std::max(image.width, image.height)) * GRID);
    return std::min(side, LARGEST_SIDE);
}

} // namespace

Atlas::Atlas(const std::vector<Image>& images) : Atlas(images, sideFor(images)) {}

Atlas::Atlas(const std::vector<Image>& images, int maxSide) : placements(images.size())
{
    std::map<double, std::vector<Cell>> byDensity;
    for (size_t i = 0; i < images.size(); ++i)
        byDensity[images[i].density].push_back({i, gridUnits(images[i].width), gridUnits(images[i].height)});

    for (auto& [density, waiting] : byDensity) {
        // Tall cells first leave fewer gaps, and a stable sort keeps equal heights in their given
        // order, so the same images give the same pages.
        std::ranges::stable_sort(waiting, std::greater(), &Cell::height);
        while (!waiting.empty()) {
            const std::vector<Cell> cells = fillPage(waiting, maxSide / GRID);
            Image page = blankPage(cells, density);
            for (const Cell& cell : cells) {
                const Image& image = images[cell.image];
                copyPadded(image, cell, page);
                // The page is not yet added, so `pages.size()` is its index. The box skips the
                // padding: a cell at x 3 with density 2 starts at (12 + 2) / 2 = 7 points.
                placements[cell.image] = {pages.size(),
                                          {(cell.x * GRID + PADDING) / density, (cell.y * GRID + PADDING) / density,
                                           image.box.width, image.box.height}};
            }
            pages.push_back(std::move(page));
        }
    }
}

// `textures` runs parallel to the pages and `frames` to the images, so neither list may be
// reordered after packing.
std::string Atlas::describe(const std::vector<std::string>& textures, const std::vector<std::string>& frames) const
{
    std::string xml = "<sheet>\n";
    for (size_t page = 0; page < pages.size(); ++page) {
        xml += "<page texture=\"" + textures[page] + "\">\n";
        for (size_t i = 0; i < frames.size(); ++i) {
            const Box& box = placements[i].box;
            if (placements[i].page == page)
                xml += "<frame name=\"" + frames[i] + "\"" + xmlAttributes(box) + "/>\n";
        }
        xml += "</page>\n";
    }
    return xml + "</sheet>\n";
}

std::string xmlAttribute(const std::string& name, double value)
{
    return " " + name + "=\"" + formatNumber(value) + "\"";
}

std::string xmlAttributes(const Box& box)
{
    return xmlAttribute("x", box.x) + xmlAttribute("y", box.y) + xmlAttribute("width", box.width) +
           xmlAttribute("height", box.height);
}

} // namespace pipwall::bake
