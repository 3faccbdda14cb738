/*
 * Evaluates a skeleton at one time into a list of tinted images with their transforms. All
 * sampling happens in the constructor; widen() and paint() read only the finished pieces, so a
 * Pose outlives the skeleton and images it came from. Pieces keep the order of the parts, and
 * later ones paint over earlier ones.
 */
#include "bake/preview/Pose.h"

#include "bake/preview/Board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pipwall::bake {
namespace {

// Holds references only, so it must not outlive what it was made from.
struct Moment {
    const Skeleton& skeleton;
    const Skeleton::Animation& animation;
    double time;

    std::vector<double> value(size_t part, Channel channel, const std::vector<double>& setup) const
    {
        const Curve* curve = animation.find(part, channel);
        return curve ? valueAt(*curve, time) : setup;
    }

    const Skeleton::Look* look(size_t part) const
    {
        // Looks switch at their keys and cannot be blended, hence keyAt() instead of valueAt().
        const Curve* curve = animation.find(part, Channel::Show);
        return skeleton.findLook(part, curve ? keyAt(*curve, time).look : skeleton.parts[part].setupLook);
    }

    cairo_matrix_t transform(size_t index) const
    {
        const Skeleton::Part& part = skeleton.parts[index];
        // Climbs to the root, whose parent is negative, and builds the matrices from there down; a
        // cycle among parents would never end.
        cairo_matrix_t matrix = part.parent < 0 ? cairo_matrix_t{1, 0, 0, 1, 0, 0} : transform(part.parent);
        const auto move = value(index, Channel::Move, {0, 0}), scale = value(index, Channel::Scale, {1, 1});
        // Cairo applies the latest call first: a point is scaled, then turned, then moved, then
        // handed to the parent's transform.
        cairo_matrix_translate(&matrix, part.x + move[0], part.y + move[1]);
        // Curves work relative to the setup: a part at 30 degrees with a Turn of 15 stands at 45,
        // while Scale multiplies.
        cairo_matrix_rotate(&matrix, (part.rotation + value(index, Channel::Turn, {0})[0]) * std::numbers::pi / 180);
        cairo_matrix_scale(&matrix, part.scaleX * scale[0], part.scaleY * scale[1]);
        return matrix;
    }
};

Image tinted(Image image, const std::vector<double>& color)
{
    const auto scaled = [](uint32_t pixel, int shift, double factor) {
        return static_cast<uint32_t>(((pixel >> shift) & 0xff) * std::clamp(factor, 0.0, 1.0)) << shift;
    };
    // The pixels are premultiplied, so colours take the alpha factor too: 0xff808080 with {1, 0.5,
    // 1, 0.5} becomes 0x7f402040.
    for (uint32_t& pixel : image.pixels)
        pixel = scaled(pixel, 24, color[3]) | scaled(pixel, 16, color[0] * color[3]) |
                scaled(pixel, 8, color[1] * color[3]) | scaled(pixel, 0, color[2] * color[3]);
    return image;
}

/// Cairo refuses a transform that flattens everything.
bool isFlat(const cairo_matrix_t& matrix)
{
    // The determinant is the factor by which areas grow; scales of 0.01 and 0.005 give 0.00005 and
    // count as flat.
    return std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < 1e-4;
}

} // namespace

Pose::Pose(const Skeleton& skeleton, const std::vector<Image>& images, const Skeleton::Animation& animation,
           double time)
{
    const Moment moment{skeleton, animation, time};
    for (size_t i = 0; i < skeleton.parts.size(); ++i) {
        const Skeleton::Look* look = moment.look(i);
        const std::vector<double> color = moment.value(i, Channel::Color, {1, 1, 1, skeleton.parts[i].alpha});
        const cairo_matrix_t transform = moment.transform(i);
        // Pieces that cannot be seen are left out here, so they do not widen the box either. The
        // tint works on a copy, because other parts and poses use the same images.
        if (look && color[3] > 0 && !isFlat(transform))
            _pieces.push_back({tinted(images[look->drawing], color), transform, skeleton.parts[i].additive});
    }
}

Box Pose::widen(const Box& box) const
{
    double left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
    for (const Piece& piece : _pieces) {
        const Box& area = piece.image.box;
        for (int corner = 0; corner < 4; ++corner) {
            // Corner 3 is right and bottom, corner 1 right and top. All four are needed, since
            // after a rotation each of them may lie outermost.
            double x = area.x + corner % 2 * area.width, y = area.y + corner / 2 * area.height;
            cairo_matrix_transform_point(&piece.transform, &x, &y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left, bottom - top};
}

void Pose::paint(cairo_t* canvas) const
{
    for (const Piece& piece : _pieces) {
        cairo_save(canvas);
        cairo_transform(canvas, &piece.transform);
        // Set between save and restore, so an additive piece does not change how the next one is
        // blended.
        cairo_set_operator(canvas, piece.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        paintImage(canvas, piece.image);
        cairo_restore(canvas);
    }
}

} // namespace pipwall::bake
