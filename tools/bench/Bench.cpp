/*
 * Keeps the register of measurement groups and offers the helpers that time work, pick percentiles
 * and print figures.
 */
#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace pipwall::bench {

Group::Group(std::string name, void (*run)()) : name(std::move(name)), run(run)
{
    all().push_back(this);
}

std::vector<const Group*>& Group::all()
{
    // Built on first use, so groups in other source files can register whatever the order in which
    // globals are initialised.
    static std::vector<const Group*> groups;
    return groups;
}

void report(const std::string& name, double value)
{
    std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // A share of 1 is capped to the last sample; an empty list makes `at` throw. An even count is
    // not averaged: of 600 samples the median is the one at index 300.
    return samples.at(std::min<std::size_t>(share * samples.size(), samples.size() - 1));
}

double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

} // namespace pipwall::bench
