#pragma once

#include "Target.h"

#include <random>

namespace pipwall::fuzz {

/// Damages inputs at random. Most changes keep the framing or the syntax whole, to get past the outermost check.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    /// Makes a few changes. `donor` is another input of the same format to take pieces from.
    void mutate(std::string& bytes, const std::string& donor, Target::Format format);

    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    void changeBytes(std::string& bytes, const std::string& donor);
    void changeFrames(std::string& bytes, const std::string& donor);
    void changeField(std::string& body, const std::string& donor);
    void changeValue(std::string& text, const std::string& donor);

    /// 0 for a limit of 0.
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : _random() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    std::mt19937 _random;
};

} // namespace pipwall::fuzz
