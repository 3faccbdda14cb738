#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pipwall::fuzz {

struct Input {
    /// What the bytes stand in for, such as the name of an asset. It is never mutated.
    std::string name;
    std::string bytes;
};

/// One reader under test, together with the code that uses what it has read.
class Target {
public:
    enum class Format { Frames, Text };

    virtual ~Target() = default;

    virtual Format format() const { return Format::Text; }
    /// Sound inputs to start from.
    virtual std::vector<Input> seeds() = 0;
    /// Must come back, whatever the bytes: an exception is a finding like a sanitizer's report.
    virtual void run(const Input& input) = 0;
};

inline void expect(bool condition, const char* promise)
{
    if (!condition)
        throw std::logic_error(std::string("expected that ") + promise);
}

std::unique_ptr<Target> makeRepliesTarget();
std::unique_ptr<Target> makeRequestsTarget();
std::unique_ptr<Target> makeListsTarget();
std::unique_ptr<Target> makeTablesTarget();
std::unique_ptr<Target> makeServerTablesTarget();
std::unique_ptr<Target> makeSheetsTarget();
std::unique_ptr<Target> makeSkeletonsTarget();

} // namespace pipwall::fuzz
