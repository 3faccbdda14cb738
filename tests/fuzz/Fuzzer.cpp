/*
 * Grows a corpus by mutating its inputs and keeping those that raise the coverage. `runSeeds` has
 * to come first, since `runMutant` picks from the corpus and needs at least one input there. Both
 * go through `reachesNewCode`, which saves the input, resets the coverage, runs the target under a
 * time limit and compares.
 */
#include "Fuzzer.h"

#include "Coverage.h"
#include "engine/files/Files.h"

#include <sys/time.h>

#include <filesystem>

namespace pipwall::fuzz {
namespace {

/// Processor time, so that a busy machine is not taken for an endless loop.
constexpr int SECONDS_PER_RUN = 10;

/// Has SIGPROF end the process after that long; 0 calls it off.
void limitTime(int seconds)
{
    const itimerval limit{{}, {seconds, 0}};
    setitimer(ITIMER_PROF, &limit, nullptr);
}

} // namespace

// Opening the stream empties an existing file, so `load` has to read it before a fuzzer is made
// for it.
Fuzzer::Fuzzer(Target& target, unsigned seed, std::string inputFile)
    : _target(target), _mutator(seed), _inputFile(std::move(inputFile)), _inputStream(_inputFile)
{
}

void Fuzzer::runSeeds()
{
    _corpus = _target.seeds();
    // Seeds stay in the corpus whatever they reach; running them sets the baseline for the
    // mutants.
    for (const Input& seed : _corpus)
        reachesNewCode(seed);
    expect(coverage::blockCount() > 0, "the seeds reach the traced readers");
}

void Fuzzer::runMutant()
{
    Input mutant = _mutator.pick(_corpus);
    _mutator.mutate(mutant.bytes, _mutator.pick(_corpus).bytes, _target.format());
    if (reachesNewCode(mutant))
        _corpus.push_back(std::move(mutant));
}

bool Fuzzer::reachesNewCode(const Input& input)
{
    save(input);
    ++_runs;
    coverage::beginRun();
    limitTime(SECONDS_PER_RUN);
    _target.run(input);
    limitTime(0);
    return coverage::endRun();
}

void Fuzzer::save(const Input& input)
{
    _inputStream.seekp(0) << input.name << '\n' << input.bytes << std::flush;
    // Cuts off what a longer earlier input left behind. The flush comes first, so that the new
    // bytes are in the file when it is resized.
    std::filesystem::resize_file(_inputFile, _inputStream.tellp());
}

Input Fuzzer::load(const std::string& inputFile)
{
    const std::string content = readFile(inputFile).value_or("");
    // The first line break ends the name, so a name must not contain one; the bytes may.
    const std::size_t nameEnd = content.find('\n');
    if (nameEnd == std::string::npos)
        throw std::runtime_error(inputFile + " holds no input");
    return {content.substr(0, nameEnd), content.substr(nameEnd + 1)};
}

} // namespace pipwall::fuzz
