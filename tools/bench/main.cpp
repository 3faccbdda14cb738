/*
 * Runs the chosen groups of measurements one after another, each in a forked process, so that none
 * inherits the heap or the global state that another has left. The exit code tells whether all of
 * them succeeded.
 */
#include "Bench.h"

#include "engine/core/Log.h"
#include "host/desktop/Heap.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace pipwall::bench {
namespace {

bool runInOwnProcess(const Group& group)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            prepareHeapForPictures(); // as the game does
            group.run();
            // The child must exit here; returning would let it go on with the parent's loop.
            std::exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            logLine(group.name + ": " + error.what());
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    // The status is zero only after a normal exit with success, so a crash counts as a failure, as
    // does a fork that failed.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int run(int argc, char** argv)
{
    std::vector<std::string> known;
    for (const Group* group : Group::all())
        known.push_back(group->name);

    std::vector<std::string> chosen;
    CLI::App app("Measures Pipwall and prints one \"name value\" a line.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    app.add_option("groups", chosen, "The groups of figures to measure (default: all)")->check(CLI::IsMember(known));
    CLI11_PARSE(app, argc, argv);

    bool succeeded = true;
    for (const Group* group : Group::all()) {
        // &= calls the function whatever came before, so one failed group does not keep the others
        // from running.
        if (chosen.empty() || std::ranges::count(chosen, group->name) > 0)
            succeeded &= runInOwnProcess(*group);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace pipwall::bench

int main(int argc, char** argv)
{
    return pipwall::bench::run(argc, argv);
}
