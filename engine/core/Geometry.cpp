/*
 * Implements the lengths, boxes and affine maps that need more than a one-line formula.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pipwall {

float Vec2::length() const
{
    return std::hypot(x, y);
}

Rect Rect::unitedWith(const Rect& other) const
{
    // A rectangle of size 0 still counts as its point; `Transform::apply` relies on this to grow a
    // box corner by corner.
    const Vec2 low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
    const Vec2 high{std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    // Negated because the usual formulas turn anticlockwise when y runs upwards. At 90 degrees the
    // sine is -1, and (1, 0) goes to (0, -1).
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const
{
    Rect box{apply(rect.origin), Size{}};
    // All four corners are needed, since after a turn any of them can be the outermost.
    for (Vec2 corner : {Vec2{rect.maxX(), rect.minY()}, Vec2{rect.minX(), rect.maxY()}, Vec2{rect.maxX(), rect.maxY()}})
        box = box.unitedWith({apply(corner), Size{}});
    return box;
}

Transform Transform::inverted() const
{
    constexpr float FAR_AWAY = -1e9f;
    const float det = a * d - b * c;
    // Happens when a scale is 0, for instance, and would divide by zero below.
    if (det == 0)
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace pipwall
