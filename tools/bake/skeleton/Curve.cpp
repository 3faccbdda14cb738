/*
 * Samples curves of timed keys and derives new curves from old ones by moving their times.
 * Repeating and shifting both go through appendPass(), which fits a whole pass into a span;
 * product() is the one that has to resample. Derived curves may hold keys outside 0 to 1, and
 * sampling copes with them.
 */
#include "bake/skeleton/Curve.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pipwall::bake {
namespace {

/// Parts the end of one pass from the start of the next, so that a loop may jump.
constexpr double SEAM = 0.002;
constexpr int PRODUCT_SAMPLES = 32;

// Each takes the share of the way to the next key. "step" stays at 0, so the value jumps when the
// next key takes over.
const std::map<std::string, double (*)(double)> EASES = {
    {"linear", [](double t) { return t; }},
    {"step", [](double) { return 0.0; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"inOut", [](double t) { return t * t * (3 - 2 * t); }},
};

void appendPass(Curve& result, Curve pass, double from, double to)
{
    const auto held = [](Key key, double time) {
        key.time = time;
        return key;
    };
    // Fills the pass up to its full length with copies of its end keys; otherwise the gaps would
    // blend into the neighbouring pass.
    if (pass.front().time > 0)
        pass.insert(pass.begin(), held(pass.front(), 0));
    if (pass.back().time < 1)
        pass.push_back(held(pass.back(), 1));
    // With two repeats, the first pass ends at 0.498 and the second starts at 0.5.
    std::ranges::move(squeezed(std::move(pass), from, to - SEAM), std::back_inserter(result));
}

} // namespace

bool isEase(const std::string& name)
{
    return EASES.contains(name);
}

const Key& keyAt(const Curve& curve, double time)
{
    // Finds the first key after the time and steps back one; of several keys at the same time, the
    // last wins.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Key::time);
    return next == curve.begin() ? *next : *std::prev(next);
}

std::vector<double> valueAt(const Curve& curve, double time)
{
    const Key& key = keyAt(curve, time);
    std::vector<double> value = key.value;
    // Holds the value before the first key and after the last, where there is no next key to blend
    // with.
    if (time <= key.time || &key == &curve.back())
        return value;
    const Key& next = *std::next(&key);
    // The ease belongs to the key that begins the span: from 10 to 30 with "inOut", a quarter of
    // the way gives 0.15625 and so 13.125.
    const double share = EASES.at(key.ease)((time - key.time) / (next.time - key.time));
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = std::lerp(value[i], next.value[i], share);
    return value;
}

Curve repeated(const Curve& curve, int count)
{
    Curve result;
    for (double pass = 0; pass < count; ++pass)
        appendPass(result, curve, pass / count, (pass + 1) / count);
    return result;
}

Curve shifted(const Curve& curve, double delay)
{
    // Keeps only the fraction, so 1.25 delays by 0.25 and -0.25 by 0.75.
    delay -= std::floor(delay);
    Curve result;
    // Two passes are needed to fill the animation: with a delay of 0.25 they cover -0.75 to 0.248
    // and 0.25 to 1.248.
    appendPass(result, curve, delay - 1, delay);
    appendPass(result, curve, delay, delay + 1);
    return result;
}

Curve squeezed(Curve curve, double from, double to)
{
    for (Key& key : curve)
        key.time = std::lerp(from, to, key.time);
    return curve;
}

Curve product(const std::vector<Curve>& factors)
{
    // A single factor keeps its own keys and eases; several are sampled at 33 evenly spaced times,
    // with linear steps between.
    if (factors.size() == 1)
        return factors.front();
    Curve result;
    for (double sample = 0; sample <= PRODUCT_SAMPLES; ++sample) {
        Key key{.time = sample / PRODUCT_SAMPLES};
        key.value.assign(factors.front().front().value.size(), 1);
        for (const Curve& factor : factors)
            std::ranges::transform(key.value, valueAt(factor, key.time), key.value.begin(), std::multiplies());
        result.push_back(std::move(key));
    }
    return result;
}

} // namespace pipwall::bake
