/*
 * Declares the options of either program, parses them into `HostOptions` and passes those to
 * `run`. Whatever is thrown on the way, by a check, the home folder or the program itself, ends in
 * `runHostProgram`, which turns it into an exit code.
 */
#include "host/desktop/HostOptions.h"

#include "engine/core/Log.h"
#include "host/desktop/HomeFolder.h"

#include <CLI/CLI.hpp>

namespace pipwall {

namespace {

constexpr int MIN_SIDE = 100;
constexpr int EXIT_BAD_USAGE = 2;

PixelSize parseSize(const std::string& text)
{
    PixelSize size;
    char rest = 0;
    // The `%c` catches anything after the size: "540x960" fills two fields and passes, "540x960p"
    // fills three and "540" only one, so both are refused. At most five characters a number keep
    // it well within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    if (!wellFormed || std::min(size.width, size.height) < MIN_SIDE ||
        std::max(size.width, size.height) > Image::MAX_SIDE)
        throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(MIN_SIDE) + " to " +
                                                 std::to_string(Image::MAX_SIDE) + ", like 540x960");
    return size;
}

std::string checkServer(const std::string& url)
{
    // For CLI11, an empty text means that the value is valid.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected a URL like http://host:port/";
}

void declareOptions(CLI::App& app, HostProgram program, HostOptions& options)
{
    app.add_option("--home", options.home, "Where settings and saves are kept (default: $XDG_DATA_HOME/pipwall)")
        ->type_name("DIR");
    app.add_option("--server", options.server, "The HTTP base of a game server (default: the embedded server)")
        ->type_name("URL")
        ->check(checkServer);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The screen's size in pixels")
        ->type_name("WxH");
    // The game stops here, so the driver's options below are unknown to it and count as bad usage.
    if (program == HostProgram::Game) {
        app.description("Pipwall, a dice-merging battle game.");
        return;
    }
    app.description("Runs Pipwall without a display. Reads one command a line and answers each with a line of JSON:\n"
                    "  step N | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | clock SECONDS | nodes | state | shot FILE");
    app.add_option("--seed", options.seed, "Makes every random draw repeatable")->type_name("N");
    app.add_flag_callback(
        "--no-draw", [&] { options.draw = false; }, "Draws nothing but screenshots, which is much faster");
}

} // namespace

int runHostProgram(HostProgram program, int argc, char** argv, void (*run)(const HostOptions&))
{
    HostOptions options;
    // The struct's own default is false. Drawing is on for both programs unless `--no-draw` turns
    // it off.
    options.draw = true;
    CLI::App app;
    declareOptions(app, program, options);
    try {
        app.parse(argc, argv);
        // Only after parsing, since `defaultPath` may throw: neither `--help` nor a named folder
        // should depend on the environment.
        if (options.home.empty())
            options.home = HomeFolder::defaultPath();
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception. `CLI::Success` derives from
        // `CLI::ParseError`, so it must be caught first, or help would be logged as bad usage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logLine(error.what());
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        logLine(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace pipwall
