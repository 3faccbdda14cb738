/*
 * Runs one chosen fuzz target from the command line, either on mutated inputs until a time or run
 * limit, or once on a saved input. The target is built first and then goes to the fuzzing loop or
 * gets the replayed file directly. Fuzzing runs the seeds before the first mutant and reports how
 * far mutation got beyond them. An exception that reaches main ends the program with a failure.
 */
#include "Coverage.h"
#include "Fuzzer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <climits>
#include <cstdio>
#include <iostream>

namespace {

using namespace pipwall::fuzz;

const std::map<std::string, std::unique_ptr<Target> (*)()> TARGETS = {
    {"replies", makeRepliesTarget},     {"requests", makeRequestsTarget},          {"lists", makeListsTarget},
    {"tables", makeTablesTarget},       {"server-tables", makeServerTablesTarget}, {"sheets", makeSheetsTarget},
    {"skeletons", makeSkeletonsTarget},
};

struct Options {
    std::string target;
    long runs = LONG_MAX;
    int seconds = 300;
    unsigned seed = 1;
    std::string replay;
};

void fuzz(Target& target, const Options& options)
{
    const std::string inputFile = "fuzz-" + options.target + ".input";
    std::cout << "The input of a finding is left in " << inputFile << ", for --replay." << std::endl;
    // The game would log every broken input. The sanitizers write to the descriptor, which stays as it is.
    stderr = std::fopen("/dev/null", "w");

    using Clock = std::chrono::steady_clock;
    // The seeds count towards this time, but not the building of the target, which main does
    // earlier. The clock is read between mutants, so a slow run can end past the deadline.
    const auto deadline = Clock::now() + std::chrono::seconds(options.seconds);
    Fuzzer fuzzer(target, options.seed, inputFile);
    fuzzer.runSeeds();
    // Taken before the first mutant, so that the last line can tell the seeds' share from the
    // total.
    const int seedBlocks = coverage::blockCount();
    for (long run = 0; run < options.runs && Clock::now() < deadline; ++run)
        fuzzer.runMutant();

    // Reached when no run has ended the process or thrown, so there is no finding to keep.
    std::remove(inputFile.c_str());
    std::cout << options.target << ": " << fuzzer.runCount() << " runs, " << fuzzer.corpusSize() << " inputs kept, "
              << coverage::blockCount() << " blocks entered (" << seedBlocks << " by the seeds)" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Coverage-guided fuzzing of everything that reads from the network or from downloaded files.");
    app.add_option("target", options.target, "The reader to fuzz")->required()->check(CLI::IsMember(TARGETS));
    app.add_option("--seconds", options.seconds, "Stop after this long (default 300)")->type_name("N");
    app.add_option("--runs", options.runs, "Stop after this many mutated inputs")->type_name("N");
    app.add_option("--seed", options.seed, "The same seed gives the same inputs (default 1)")->type_name("N");
    app.add_option("--replay", options.replay, "Run only the input that a finding has left")->type_name("FILE");

    try {
        app.parse(argc, argv);
        const std::unique_ptr<Target> target = TARGETS.at(options.target)();
        if (options.replay.empty())
            fuzz(*target, options);
        else
            target->run(Fuzzer::load(options.replay));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI::Success, which --help throws, is also a std::exception, so it has to be caught
        // first to exit without an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pipwall-fuzz: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
