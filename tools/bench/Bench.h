#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pipwall::bench {

/// Figures that are measured together. A source file defines one at namespace scope:
///
///     const Group SPRITES("sprites", [] { report("sprites_vs_bare_gl", ...); });
///
/// Each group runs in a process of its own, so it may launch the game and leave singletons behind.
struct Group {
    Group(std::string name, void (*run)());

    static std::vector<const Group*>& all();

    std::string name;
    void (*run)();
};

/// Prints one "name value" line.
void report(const std::string& name, double value);

double millisecondsOf(const std::function<void()>& work);

/// The sample below which that share (0 to 1) of the samples lie.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

} // namespace pipwall::bench
