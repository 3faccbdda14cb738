#pragma once

#include <string>

namespace pipwall::bake {

/// Straight components from 0 to 1.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    /// From #rgb, #rgba, #rrggbb or #rrggbbaa; throws on anything else.
    static Color parse(const std::string& text);

    std::string hex() const;
    Color mixed(const Color& other, double share) const;

    /// Towards sunlight and towards a plum shade; plain white and black would make colours chalky and muddy.
    Color lighter(double share) const { return mixed({1, 0.99, 0.88, a}, share); }
    Color darker(double share) const { return mixed({r * r * 0.24 + 0.06, g * g * 0.04, b * 0.2 + 0.1, a}, share); }
};

} // namespace pipwall::bake
