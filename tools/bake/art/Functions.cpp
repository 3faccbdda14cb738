/*
 * Holds the functions that expressions can call, in a table from name to code. `callFunction`
 * wraps the caller's argument texts in `Arguments`, whose accessors turn them into numbers or
 * colours on demand, and each function answers with text again: a number, a colour, a gradient
 * paint or SVG path data. Wrong or absent arguments show up as exceptions only when a function
 * reads them.
 */
#include "bake/art/Functions.h"

#include "bake/art/Gradients.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace pipwall::bake {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

struct Arguments {
    const std::vector<std::string>& values;

    const std::string& text(size_t index) const
    {
        if (index >= values.size())
            throw std::runtime_error("too few arguments");
        return values[index];
    }
    double operator[](size_t index) const { return toNumber(text(index)); }
    // The fallback stands in for an absent argument only; one that is present but not a number
    // still throws.
    double numberOr(size_t index, double fallback) const { return index < values.size() ? (*this)[index] : fallback; }
    Color color(size_t index) const { return Color::parse(text(index)); }

    std::vector<Color> colors() const
    {
        std::vector<Color> all;
        for (const std::string& value : values)
            all.push_back(Color::parse(value));
        return all;
    }
};

/// One command of an SVG path.
std::string command(const char* letter, std::initializer_list<double> numbers)
{
    std::string text = letter;
    // The space after each number keeps it apart from the next number or command.
    for (const double number : numbers)
        text += formatNumber(number) + " ";
    return text;
}

// Draws two half turns from the leftmost point, as SVG leaves out an arc that ends where it began.
// `oval(10, 10, 5)` starts at 5 10, goes 10 to the right and then 10 back.
std::string oval(Arguments a)
{
    const double rx = a[2], ry = a.numberOr(3, rx);
    return command("M", {a[0] - rx, a[1]}) + command("a", {rx, ry, 0, 1, 1, 2 * rx, 0}) +
           command("a", {rx, ry, 0, 1, 1, -2 * rx, 0}) + "Z";
}

std::string box(Arguments a)
{
    // The radius is held to half of the shorter side, so the straight parts cannot turn negative:
    // a 10 by 4 box with radius 5 gets radius 2 and straight parts of 6 and 0.
    const double r = std::min({a.numberOr(4, 0), a[2] / 2, a[3] / 2});
    const double width = a[2] - 2 * r, height = a[3] - 2 * r;
    const auto corner = [r](double x, double y) { return command("a", {r, r, 0, 0, 1, x, y}); };
    return command("M", {a[0] + r, a[1]}) + command("h", {width}) + corner(r, r) + command("v", {height}) +
           corner(-r, r) + command("h", {-width}) + corner(-r, -r) + command("v", {-height}) + corner(r, -r) + "Z";
}

// Walks clockwise from the top, with the two radii in turn. Five points make ten corners, 36
// degrees apart.
std::string star(Arguments a)
{
    std::string path;
    for (int corner = 0; corner < 2 * a[2]; ++corner) {
        const double angle = corner * 180 / a[2] * DEGREE, radius = a[3 + corner % 2];
        path += command(corner ? "L" : "M", {a[0] + radius * std::sin(angle), a[1] - radius * std::cos(angle)});
    }
    return path + "Z";
}

// The first argument's text is the seed, so equal texts give equal results on every run. The
// generator yields neither 0 nor its modulus, which keeps `share` strictly between 0 and 1.
std::string random(Arguments a)
{
    std::minstd_rand generator(std::stoull(contentHash(a.text(0)), nullptr, 16) % std::minstd_rand::modulus);
    const double share = static_cast<double>(generator()) / std::minstd_rand::modulus;
    return formatNumber(std::lerp(a.numberOr(1, 0), a.numberOr(2, 1), share));
}

// The number sits at index 0, so choice 1 is at index 1 without any shift. A fraction is cut off,
// and a number past the end fails in `text`.
std::string pick(Arguments a)
{
    if (a[0] < 1)
        throw std::runtime_error("choices are counted from 1");
    return a.text(static_cast<size_t>(a[0]));
}

// Multiplies the alpha, so fading a half transparent colour by 0.5 leaves a quarter.
Color faded(Color color, double alpha)
{
    color.a *= alpha;
    return color;
}

std::string lit(Arguments a)
{
    // By default the top is lighter by 0.325 and the bottom darker by 0.15.
    const double strength = a.numberOr(1, 0.25);
    return gradientPaint("down", {a.color(0).lighter(strength * 1.3), a.color(0), a.color(0).darker(strength * 0.6)});
}

std::string ball(Arguments a)
{
    return gradientPaint("ball", {a.color(0).lighter(0.6), a.color(0), a.color(0).darker(0.35)});
}

std::string glow(Arguments a)
{
    const Color c = a.color(0);
    // The alphas fall unevenly over evenly spaced stops, which gives a soft edge.
    return gradientPaint("radial", {c, faded(c, 0.75), faded(c, 0.35), faded(c, 0.1), faded(c, 0)});
}

// Angles are in degrees, so `sin(30)` is 0.5.
const std::map<std::string, std::string (*)(Arguments)> FUNCTIONS = {
    {"sin", [](Arguments a) { return formatNumber(std::sin(a[0] * DEGREE)); }},
    {"cos", [](Arguments a) { return formatNumber(std::cos(a[0] * DEGREE)); }},
    {"abs", [](Arguments a) { return formatNumber(std::abs(a[0])); }},
    {"floor", [](Arguments a) { return formatNumber(std::floor(a[0])); }},
    {"min", [](Arguments a) { return formatNumber(std::min(a[0], a[1])); }},
    {"max", [](Arguments a) { return formatNumber(std::max(a[0], a[1])); }},
    {"rand", random},
    {"pick", pick},
    {"light", [](Arguments a) { return a.color(0).lighter(a.numberOr(1, 0.35)).hex(); }},
    {"dark", [](Arguments a) { return a.color(0).darker(a.numberOr(1, 0.3)).hex(); }},
    {"mix", [](Arguments a) { return a.color(0).mixed(a.color(1), a.numberOr(2, 0.5)).hex(); }},
    {"fade", [](Arguments a) { return faded(a.color(0), a.numberOr(1, 0)).hex(); }},
    {"down", [](Arguments a) { return gradientPaint("down", a.colors()); }},
    {"across", [](Arguments a) { return gradientPaint("across", a.colors()); }},
    {"radial", [](Arguments a) { return gradientPaint("radial", a.colors()); }},
    {"lit", lit},
    {"ball", ball},
    {"glow", glow},
    {"oval", oval},
    {"box", box},
    {"star", star},
};

} // namespace

bool isFunction(const std::string& name)
{
    return FUNCTIONS.contains(name);
}

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments)
{
    // Checked first because the map's own exception is no `runtime_error`, and `evaluate` adds the
    // expression only to those.
    if (!isFunction(name))
        throw std::runtime_error("there is no function '" + name + "'");
    return FUNCTIONS.at(name)({arguments});
}

} // namespace pipwall::bake
