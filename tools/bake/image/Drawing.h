#pragma once

#include "bake/image/Image.h"

#include <optional>

namespace pipwall::bake {

/// A desktop shows about half a pixel a point. Small pictures keep some reserve; large ones must load quickly.
constexpr double FINE_DENSITY = 0.75;
constexpr double COARSE_DENSITY = 0.5;

/// A piece of SVG waiting to become pixels.
struct Drawing {
    std::string place;      ///< where it was written
    std::string svg;        ///< elements, without an <svg> around them
    std::optional<Box> box; ///< the area to draw; without one, wherever there is ink
    double density = 0;     ///< pixels a point; 0 chooses by the size
    bool trim = false;

    /// Equal for drawings that give the same image.
    std::string key() const;

    Image render() const;
};

} // namespace pipwall::bake
