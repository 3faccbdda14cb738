#pragma once

#include <string>
#include <vector>

namespace pipwall::bake {

struct Key {
    double time = 0; ///< as a share of the animation
    std::string ease = "linear";
    std::vector<double> value = {};
    std::string look = {}; ///< in place of a value, on a curve of attachments
};

/// Keys in order of time; never empty.
using Curve = std::vector<Key>;

bool isEase(const std::string& name);

/// The last key at or before the time, or else the first.
const Key& keyAt(const Curve& curve, double time);

std::vector<double> valueAt(const Curve& curve, double time);

/// The curve played `count` times within the animation.
Curve repeated(const Curve& curve, int count);

/// The looping curve delayed by a share of the animation.
Curve shifted(const Curve& curve, double delay);

/// The curve played between two times.
Curve squeezed(Curve curve, double from, double to);

/// Curves of equally long values, multiplied.
Curve product(const std::vector<Curve>& factors);

} // namespace pipwall::bake
