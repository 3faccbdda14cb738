#pragma once

#include <stdexcept>
#include <string>

namespace pipwall::bake {

/// A fault whose message begins with the source file that is to blame.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason) : runtime_error(place + ": " + reason) {}
};

/// Runs `work`, laying any fault that names no source yet at the door of `place`.
template <typename Work>
auto blaming(const std::string& place, Work&& work)
{
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& fault) {
        throw SourceError(place, fault.what());
    }
}

} // namespace pipwall::bake
