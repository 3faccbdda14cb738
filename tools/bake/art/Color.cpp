/*
 * Converts between hexadecimal colour text and components from 0 to 1, and blends two colours
 * component by component.
 */
#include "bake/art/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace pipwall::bake {

Color Color::parse(const std::string& text)
{
    // Wraps around for an empty text, which the test for '#' then rejects.
    const size_t length = text.size() - 1;
    const bool wellFormed = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed || (length != 3 && length != 4 && length != 6 && length != 8))
        throw std::runtime_error("'" + text + "' is not a colour");

    const size_t digits = length <= 4 ? 1 : 2;
    const auto component = [&](size_t index) {
        // A missing fourth component means opaque: #f80 has length 3, so index 3 gives 1, while
        // its 8 gives 8/15.
        if (index * digits >= length)
            return 1.0;
        return std::stoi(text.substr(1 + index * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {component(0), component(1), component(2), component(3)};
}

std::string Color::hex() const
{
    // Adding 0.5 rounds to the nearest: 0.5 * 255 + 0.5 = 128, written as 80.
    const auto byte = [](double value) { return static_cast<unsigned char>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return {text, a < 1 ? 9u : 7u};
}

Color Color::mixed(const Color& other, double share) const
{
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

} // namespace pipwall::bake
