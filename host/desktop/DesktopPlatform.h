#pragma once

#include "framework/platform/JavaBridge.h"
#include "host/desktop/PlatformThread.h"

#include <functional>
#include <map>
#include <string>

namespace pipwall {

class QuitQuestion;

/// Answers the platform commands on a desktop, in the place of the Java side. A command that means nothing here
/// (vibration, analytics, sharing) is answered with the empty text. Engine thread only.
class DesktopPlatform : public JavaBridge {
public:
    /// Gets a command's parameter and returns its answer.
    using Handler = std::function<std::string(const std::string& parameter)>;
    using Listener = std::function<void(const std::string& command, const std::string& parameter)>;

    DesktopPlatform(const std::string& accountId, const std::string& appVersion);
    ~DesktopPlatform() override;

    std::string callStatic(const std::string& classPath, const std::string& method, const std::string& command,
                           const std::string& parameter) override;

    /// Sends the game a command, from the platform's own thread.
    void send(const std::string& command, const std::string& parameter = {});
    /// Whether a command is still on its way to the game.
    bool isBusy() const { return _thread.isBusy(); }

    /// Replaces what a command does.
    void setHandler(const std::string& command, Handler handler) { _handlers[command] = std::move(handler); }
    /// Hears every command before it is handled.
    void setListener(Listener listener) { _listener = std::move(listener); }
    void setAdLength(std::chrono::milliseconds length) { _adLength = length; }

private:
    void addLifeCycleCommands(const std::string& accountId);
    void addDeviceCommands(const std::string& appVersion);
    void addCredentialCommands();
    void addAction(const std::string& command, std::function<void(const std::string& parameter)> action);

    std::map<std::string, Handler> _handlers;
    Listener _listener;
    std::chrono::milliseconds _adLength{1000};
    std::map<std::string, std::string> _credentials; // never written anywhere
    std::unique_ptr<QuitQuestion> _quitQuestion;
    PlatformThread _thread;
};

} // namespace pipwall
