#pragma once

#include "bake/image/Canvas.h"
#include "bake/skeleton/Skeleton.h"

namespace pipwall::bake {

/// A skeleton at one moment of an animation.
class Pose {
public:
    /// `images` are its rendered drawings; `time` is a share of the animation.
    Pose(const Skeleton& skeleton, const std::vector<Image>& images, const Skeleton::Animation& animation, double time);

    /// The smallest box around this one and what the pose shows.
    Box widen(const Box& box) const;

    void paint(cairo_t* canvas) const;

private:
    struct Piece {
        Image image; ///< tinted
        cairo_matrix_t transform;
        bool additive;
    };

    std::vector<Piece> _pieces;
};

} // namespace pipwall::bake
