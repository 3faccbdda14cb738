#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace pipwall {

/// Turns a mouse, or the test driver, into touches. Points are design points.
/// Inertia and the cancelling of taps go by the length of a move, so all the motion of a frame becomes one move.
class Finger {
public:
    /// A press on the borders around the game is no touch.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancel();

    /// Delivers the frame's move. Call it before each step.
    void flush();

private:
    std::optional<Vec2> _delivered; // while the finger is down
    Vec2 _latest;
};

} // namespace pipwall
