/*
 * Answers the platform commands from a map of handlers, which the constructor fills in three
 * groups. `callStatic` lets the listener hear a command and then looks up its handler. A handler
 * that knows its answer returns it at once. An action returns the empty text, and what the game
 * waits for comes later as a command of its own, through `_thread`.
 */
#include "host/desktop/DesktopPlatform.h"

#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "framework/core/ZrString.h"
#include "host/desktop/QuitQuestion.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace pipwall {
namespace {

/// Only the first field is cut off, since the rest may hold the separator itself.
std::pair<std::string, std::string> splitFirstField(const std::string& parameter)
{
    // The limit of 1 leaves at most two fields: with S as the separator, "key S a S b" gives "key"
    // and "a S b".
    const std::vector<std::string> fields = ZrSplit(parameter, JAVA_FIELD_SEPARATOR, 1);
    return {fields.front(), fields.size() > 1 ? fields.back() : ""};
}

/// The machine's id is not for handing out, so this is only derived from it.
std::string deviceId()
{
    // A name that is cut off may come without its final zero, so the last byte is left out of the
    // call and stays zero.
    char hostName[256] = {};
    gethostname(hostName, sizeof hostName - 1);
    // The host name only steps in when the machine's id cannot be read. The hash is padded to 16
    // hexadecimal digits.
    return ZrFormat("%016zx", std::hash<std::string>()("pipwall" + readFile("/etc/machine-id").value_or(hostName)));
}

std::string makeDirectory(const std::string& path)
{
    std::error_code error;
    // The return value is no use here, as it is also false for a folder that already exists. Such
    // a folder sets no error and is answered with "true".
    std::filesystem::create_directories(path, error);
    return error ? "false" : "true";
}

/// The fields are the text, the font and its size. They are taken from the end, as the text may hold the separator.
std::string measureText(const std::string& parameter)
{
    const std::vector<std::string> fields = ZrSplit(parameter, JAVA_FIELD_SEPARATOR);
    if (fields.size() < 3)
        return "0";
    const std::string& font = fields[fields.size() - 2];
    // Rebuilt only for its length. With S as the separator, "a S b S Font S 20" has the tail "S
    // Font S 20", which leaves "a S b" as the text.
    const std::string tail = JAVA_FIELD_SEPARATOR + font + JAVA_FIELD_SEPARATOR + fields.back();
    const std::string text = parameter.substr(0, parameter.size() - tail.size());
    return std::to_string(std::lround(Label::create(text, font, ZrLeadingInteger(fields.back()))->getWidth()));
}

std::string secondsSinceBoot(const std::string& /*parameter*/)
{
    struct sysinfo system {};
    // The struct starts zeroed, so a failed call is answered with "0". The uptime is in whole
    // seconds.
    sysinfo(&system);
    return std::to_string(system.uptime);
}

} // namespace

DesktopPlatform::DesktopPlatform(const std::string& accountId, const std::string& appVersion)
    : _quitQuestion(std::make_unique<QuitQuestion>())
{
    addLifeCycleCommands(accountId);
    addDeviceCommands(appVersion);
    addCredentialCommands();
}

// Defined here because the header only declares `QuitQuestion`, and the `unique_ptr` needs the
// whole type to delete it. `_thread` is the last member and so the first to go, while the rest
// still stands.
DesktopPlatform::~DesktopPlatform() = default;

std::string DesktopPlatform::callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& command, const std::string& parameter)
{
    if (classPath != JAVA_BRIDGE_CLASS || method != JAVA_BRIDGE_METHOD)
        return {};
    // Before the lookup, so that commands without a handler are heard too.
    if (_listener)
        _listener(command, parameter);
    // `find` adds nothing to the map; `operator[]` would leave an empty handler behind, and
    // calling that throws.
    const auto handler = _handlers.find(command);
    return handler == _handlers.end() ? std::string() : handler->second(parameter);
}

void DesktopPlatform::send(const std::string& command, const std::string& parameter)
{
    _thread.send(command, parameter, {});
}

void DesktopPlatform::addAction(const std::string& command, std::function<void(const std::string&)> action)
{
    setHandler(command, [action = std::move(action)](const std::string& parameter) {
        action(parameter);
        return std::string();
    });
}

void DesktopPlatform::addLifeCycleCommands(const std::string& accountId)
{
    addAction("initPlatform", [this](const std::string&) {
        send("netStateChanged", "wifi");
        send("onPlatformInited");
    });
    // The account id is captured by value, as the lambda outlives the constructor's parameter.
    addAction("platformLogin", [this, accountId](const std::string&) { send("platformLoginSuc", accountId); });
    addAction("showRewardAds", [this](const std::string& userAndPosition) {
        // The answer carries only what follows the first separator. `_adLength` is read at each
        // call, so a new length holds from the next ad on.
        _thread.send("showAdsSuccess", splitFirstField(userAndPosition).second, _adLength);
    });
    addAction("PlatformQuitGame", [this](const std::string&) { _quitQuestion->ask(); });
}

void DesktopPlatform::addDeviceCommands(const std::string& appVersion)
{
    setHandler("GetSystemInfo", [appVersion](const std::string& item) {
        return item == "version_name" ? appVersion : item == "device_id" ? deviceId() : "";
    });
    setHandler("IsUsingWifi", [](const std::string&) { return "1"; });
    setHandler("GetSystemBootTime", secondsSinceBoot);
    setHandler("MKDir", makeDirectory);
    setHandler("MeasureStringWidth", measureText);
}

void DesktopPlatform::addCredentialCommands()
{
    addAction("setCredential", [this](const std::string& keyAndSecret) {
        const auto [key, secret] = splitFirstField(keyAndSecret);
        _credentials[key] = secret;
    });
    // A key that was never set is answered with the empty text.
    setHandler("getCredential", [this](const std::string& key) { return _credentials[key]; });
}

} // namespace pipwall
