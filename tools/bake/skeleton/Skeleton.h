#pragma once

#include "bake/image/Drawing.h"
#include "bake/skeleton/Curve.h"

#include <map>

namespace pipwall::bake {

enum class Channel { Move, Turn, Scale, Alpha, Tint, Color, Show };

constexpr bool movesBone(Channel channel)
{
    return channel == Channel::Move || channel == Channel::Turn || channel == Channel::Scale;
}

/// A cut-out figure or an effect. As in SVG, y runs downwards until it is written out.
struct Skeleton {
    /// A drawing that a part can show.
    struct Look {
        std::string name;
        std::string skin;
        size_t drawing; ///< in `drawings`, with the part's pivot at its origin
    };

    /// A bone, and the slot on it.
    struct Part {
        std::string name;
        int parent = -1;
        double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        double alpha = 1;
        bool additive = false;
        std::vector<Look> looks = {};
        std::string setupLook = {}; ///< empty for none
    };

    struct Event {
        double time;
        std::string name;
        int intValue;
        double floatValue;
        std::string text;
    };

    struct Animation {
        std::string name;
        double duration = 0;
        /// By part. Once read, Alpha and Tint are folded into Color.
        std::map<std::pair<size_t, Channel>, Curve> curves = {};
        std::vector<Event> events = {};

        const Curve* find(size_t part, Channel channel) const;
    };

    std::string name;
    std::string place;
    std::vector<Part> parts; ///< in drawing order, the root first
    std::vector<Animation> animations;
    std::vector<Drawing> drawings; ///< no two alike

    /// Null when the part has no look of that name.
    const Look* findLook(size_t part, const std::string& look) const;

    /// The parts that match any of the patterns, as SVG.
    std::string setupPoseSvg(const std::vector<std::string>& patterns) const;
};

} // namespace pipwall::bake
