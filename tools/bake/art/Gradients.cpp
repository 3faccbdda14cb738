/*
 * Packs a gradient's kind and colours into an id, and unpacks such an id into an SVG element. The
 * two functions must agree on the form "paint-kind-colour-colour", so neither a kind nor a colour
 * may contain a dash.
 */
#include "bake/art/Gradients.h"

#include "bake/core/Text.h"

#include <map>
#include <stdexcept>

namespace pipwall::bake {
namespace {

struct Geometry {
    std::string element;
    std::string attributes;
};

// SVG's linear gradients run from left to right by default, so only "down" has to set its
// direction.
const std::map<std::string, Geometry> GEOMETRIES = {
    {"down", {"linearGradient", "x2='0' y2='1'"}},
    {"across", {"linearGradient", ""}},
    {"radial", {"radialGradient", ""}},
    {"ball", {"radialGradient", "cx='.36' cy='.28' r='.8'"}},
};

} // namespace

std::string gradientPaint(const std::string& kind, const std::vector<Color>& stops)
{
    if (stops.size() < 2)
        throw std::runtime_error("a gradient needs two colours");
    std::string paint = "url(#paint-" + kind;
    for (const Color& stop : stops)
        paint += "-" + stop.hex().substr(1);
    return paint + ")";
}

std::string gradientDefinition(const std::string& id)
{
    const std::vector<std::string> words = split(id, "-");
    // Fewer than two colours are refused, which also keeps the divisor below from being zero.
    // Three colours make five words and offsets 0, 0.5 and 1.
    if (words.size() < 4 || words[0] != "paint" || !GEOMETRIES.contains(words[1]))
        return "";

    const auto& [element, attributes] = GEOMETRIES.at(words[1]);
    std::string svg = "<" + element + " id='" + id + "' " + attributes + ">";
    for (size_t i = 2; i < words.size(); ++i)
        svg += "<stop offset='" + formatNumber((i - 2.0) / (words.size() - 3)) + "' stop-color='#" + words[i] + "'/>";
    return svg + "</" + element + ">";
}

} // namespace pipwall::bake
