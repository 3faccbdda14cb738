/*
 * The command line of the baker: without a subcommand it bakes the content into assets, with
 * "sheet" or "poses" it writes one PNG to look at. The folders default to places derived from the
 * executable's own path, and options may replace them. Exceptions from the work end up on the
 * error stream with exit code 1.
 */
#include "bake/Baker.h"
#include "bake/image/Encoding.h"
#include "bake/preview/Previews.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace pipwall::bake;

namespace {

// Both subcommands bind the same variables, so main() reads the options in one place whichever was
// given. The references must outlive the parsing.
CLI::App* addPreviewCommand(CLI::App& app, const char* name, const char* description, PreviewOptions& options,
                            Path& output)
{
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("patterns", options.patterns, "Names, sheets or source files, with * and ?")->required();
    command->add_option("-o,--output", output, "The PNG file to write")->required();
    command->add_option("--scale", options.scale, "Pixels a point")->check(CLI::Range(0.05, 4.0));
    command->add_option("--background", options.background, "A colour such as '#567'");
    return command;
}

} // namespace

int main(int argc, char** argv)
{
    // Resolves the link to the running program, then drops its file name and its folder:
    // /b/bin/tool gives /b.
    const Path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    Folders folders{(build / PIPWALL_SOURCE_FROM_BUILD / "content").lexically_normal(), build / "assets",
                    build / "bake-cache"};
    PreviewOptions preview;
    Path output;

    CLI::App app("Turns Pipwall's content into its assets. See docs/content.md.");
    // Has to come before the options are added, because each takes over these defaults when it is
    // created; the help then shows the default values.
    app.option_defaults()->always_capture_default();
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    app.add_option("--content", folders.content, "The sources");
    app.add_option("--assets", folders.assets, "Where the assets go");
    app.add_option("--cache", folders.cache, "Where one bake leaves its work for the next");
    CLI::App* sheet = addPreviewCommand(app, "sheet", "Write a contact sheet of pictures", preview, output);
    CLI::App* poses = addPreviewCommand(app, "poses", "Write strips of skeletons' poses", preview, output);
    poses->add_option("--anim", preview.animations, "Which animations, with * and ?");
    poses->add_option("--count", preview.poses, "Poses of each; 1 lines them all up")->check(CLI::Range(1, 60));
    // Returns from main() for a parse error and for --help, so the code below sees only complete
    // options.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*sheet || *poses) {
            // Both functions have the same signature, so the condition picks which one to call;
            // with both subcommands given, the sheet wins.
            writeFile(output, encodePng((*sheet ? contactSheet : poseStrips)(folders, preview)));
        } else if (const BakeReport report = bake(folders, std::cout); report.jobsRun > 0) {
            std::cout << "baked " << report.jobsRun << " assets, with " << report.drawingsRendered << " new drawings\n";
        }
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
