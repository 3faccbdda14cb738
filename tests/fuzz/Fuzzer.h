#pragma once

#include "Mutator.h"

#include <fstream>

namespace pipwall::fuzz {

/// Runs mutated inputs through a target, and keeps those that reach new code to mutate them further.
class Fuzzer {
public:
    /// Each input is written to `inputFile` before it runs, so that it is there whatever ends the process.
    Fuzzer(Target& target, unsigned seed, std::string inputFile);

    void runSeeds();
    void runMutant();

    long runCount() const { return _runs; }
    std::size_t corpusSize() const { return _corpus.size(); }

    /// Reads what a fuzzer has left in its input file.
    static Input load(const std::string& inputFile);

private:
    bool reachesNewCode(const Input& input);
    void save(const Input& input);

    Target& _target;
    Mutator _mutator;
    std::string _inputFile;
    std::ofstream _inputStream; ///< stays open, since replacing a file makes some file systems wait for the disk
    std::vector<Input> _corpus;
    long _runs = 0;
};

} // namespace pipwall::fuzz
