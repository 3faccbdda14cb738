/*
 * Turns the command line into server options and runs the game server until SIGINT or SIGTERM
 * arrives. The "ready" line is printed once the server object exists, and std::endl flushes it, so
 * a reader on a pipe sees it at once. Leaving serveUntilSignalled destroys the server before main
 * returns.
 */
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

using namespace pipwall::server;

void serveUntilSignalled(ServerOptions options)
{
    // Blocked before any thread starts, so that only sigwait hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // For a binary at /opt/game/bin/server this gives /opt/game/assets, whatever the working
    // directory is.
    options.assetsFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    const LocalServer server(std::move(options));
    std::cout << "ready " << server.baseUrl() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    ServerOptions options;
    CLI::App app("Pipwall's game server. It listens on loopback only; start the game with --server URL to use it.");
    app.add_option("--data", options.dataFolder, "Folder of the players' database")->type_name("DIR")->required();
    app.add_option("--http-port", options.httpPort, "HTTP port (default 0: any free one)")->type_name("N");
    app.add_option("--game-port", options.gamePort, "Game port (default 0: any free one)")->type_name("N");
    app.add_option("--store", options.storeFolder, "Folder with the design/ and resource/ downloads")->type_name("DIR");

    try {
        app.parse(argc, argv);
        serveUntilSignalled(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Asking for --help also ends the parse by an exception; caught as a plain std::exception,
        // it would count as a failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pipwall-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
