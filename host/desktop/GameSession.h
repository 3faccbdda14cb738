#pragma once

#include <memory>

namespace pipwall {

class Application;
class DesktopPlatform;
struct HostOptions;
namespace server {
class LocalServer;
}

/// The game and what stands around it on a desktop: settings, the platform's answers and the embedded server.
/// The window and the test driver each run one.
class GameSession {
public:
    /// Launches the application. Throws std::runtime_error with one line for the user.
    explicit GameSession(const HostOptions& options);
    /// Ends the scene and stops every thread.
    ~GameSession();

    Application& application();
    DesktopPlatform& platform();
    /// Null when the options or the settings name another server.
    server::LocalServer* embeddedServer();
    /// Whether a request, a connect, a download or an answer of the platform is under way.
    bool isWaitingForNetwork() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace pipwall
