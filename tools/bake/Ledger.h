#pragma once

#include "bake/Job.h"

#include <json/value.h>

#include <mutex>

namespace pipwall::bake {

/// Writes the assets, and remembers from one bake to the next which job made which file from what.
class Ledger {
public:
    Ledger(Path file, Path assets);

    /// True, and the job counts as done, when the last bake ran it with this key and its files are still there.
    bool carryOver(const std::string& job, const std::string& key);

    /// Safe on several threads.
    void write(const std::string& job, const std::string& key, const std::vector<Output>& outputs);

    /// Removes the files that no job made this time, and writes the lists of those that remain.
    void close();

private:
    Path _file;
    Path _assets;
    Json::Value _previous;
    Json::Value _current;
    std::mutex _mutex;
    std::once_flag _voided;
};

} // namespace pipwall::bake
