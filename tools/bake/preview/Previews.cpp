/*
 * Builds preview pictures straight from the sources: both functions load the Art, choose by
 * pattern, render through the image cache and put the results on a Board. The Board runs its
 * painters only in paint(), after the loops, which decides what the painters may refer to and what
 * they must own.
 */
#include "bake/preview/Previews.h"

#include "bake/art/Art.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/image/ImageCache.h"
#include "bake/preview/Board.h"
#include "bake/preview/Pose.h"

#include <algorithm>
#include <cmath>

namespace pipwall::bake {
namespace {

// One pattern that fits one of the names is enough.
bool isChosen(const PreviewOptions& options, std::initializer_list<std::string> names)
{
    return std::ranges::any_of(options.patterns, [&](const std::string& pattern) {
        return std::ranges::any_of(names, [&](const std::string& name) { return matches(pattern, name); });
    });
}

std::vector<Image> render(const Folders& folders, const std::vector<Drawing>& drawings)
{
    const ImageCache cache(folders.cache / "images");
    // Sized beforehand, so that each task writes only its own slot and the images keep the order
    // of the drawings.
    std::vector<Image> images(drawings.size());
    parallelFor(drawings.size(), [&](size_t i) { images[i] = cache.get(drawings[i]); });
    return images;
}

void markOrigin(cairo_t* canvas)
{
    cairo_set_source_rgba(canvas, 1, 0, 1, 0.8);
    cairo_rectangle(canvas, -8, -1, 16, 2);
    cairo_rectangle(canvas, -1, -8, 2, 16);
    cairo_fill(canvas);
}

void addStrip(Board& board, const Skeleton& skeleton, const std::vector<Image>& images,
              const Skeleton::Animation& animation, int count)
{
    std::vector<Pose> poses;
    // Starts as an empty box at the origin, so the origin lies within each tile. The poses are all
    // built before a tile is added, which gives them one common box and keeps the skeleton in
    // place from tile to tile.
    Box box;
    // Samples the middle of equal shares: four poses stand at 0.125, 0.375, 0.625 and 0.875, a
    // single one at 0.5.
    for (int i = 0; i < count; ++i)
        box = poses.emplace_back(skeleton, images, animation, (i + 0.5) / count).widen(box);

    std::string caption = skeleton.name + " " + animation.name;
    if (count == 1)
        caption += " " + formatNumber(std::round(box.width)) + "x" + formatNumber(std::round(box.height));
    for (Pose& pose : poses) {
        // The painter owns its pose, whose pieces hold their own images; the vector in
        // poseStrips() is gone by the time the board paints.
        board.add(caption, box, [pose = std::move(pose)](cairo_t* canvas) {
            pose.paint(canvas);
            markOrigin(canvas);
        });
        // Only the first tile of a strip carries the caption.
        caption.clear();
    }
}

} // namespace

Image contactSheet(const Folders& folders, const PreviewOptions& options)
{
    std::vector<std::string> names;
    std::vector<Drawing> drawings;
    // The Art lives only as long as this loop, so names and drawings are copied out of it.
    for (const Art art(folders.content); const Picture& picture : art.pictures) {
        if (isChosen(options, {picture.name, picture.sheet, Path(picture.drawing.place).stem()})) {
            names.push_back(Path(picture.name).stem());
            drawings.push_back(picture.drawing);
        }
    }
    if (drawings.empty())
        throw std::runtime_error("no picture matches");

    const std::vector<Image> images = render(folders, drawings);
    Board board(options.scale, options.background);
    // The index is captured by value, as the loop variable is gone when the painter runs; `images`
    // lasts until the function returns.
    for (size_t i = 0; i < images.size(); ++i)
        board.add(names[i], images[i].box, [&, i](cairo_t* canvas) { paintImage(canvas, images[i]); });
    return board.paint();
}

Image poseStrips(const Folders& folders, const PreviewOptions& options)
{
    Board board(options.scale, options.background);
    bool isEmpty = true;
    for (const Art art(folders.content); const Skeleton& skeleton : art.skeletons) {
        if (!isChosen(options, {skeleton.name, Path(skeleton.place).stem()}))
            continue;
        // Rendered once for each chosen skeleton and shared by its animations; the order must stay
        // that of skeleton.drawings, because looks refer to images by index.
        const std::vector<Image> images = render(folders, skeleton.drawings);
        for (const Skeleton::Animation& animation : skeleton.animations) {
            if (!matches(options.animations, animation.name))
                continue;
            addStrip(board, skeleton, images, animation, options.poses);
            isEmpty = false;
            // Several poses get a row for each animation; single ones flow on and wrap at the
            // board's width.
            if (options.poses > 1)
                board.endRow();
        }
    }
    if (isEmpty)
        throw std::runtime_error("no animation matches");
    return board.paint();
}

} // namespace pipwall::bake
