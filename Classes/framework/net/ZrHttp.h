#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "framework/net/HttpTransfer.h"

#include <memory>
#include <optional>
#include <string>

namespace pipwall {

struct ZrHttpRequest {
    std::string url;
    /// Makes the request a POST; sent up to its first zero byte.
    std::optional<std::string> postBody = {};
    /// Gets the status and the body.
    Callback<ZrHttpStatus, const std::string&> onResult = {};
    /// Queued requests run one after another over one connection; any other starts at once, on a thread of its own.
    bool queued = false;
    /// Runs `onResult` on the transfer's thread, so it must have no target and touch no engine object.
    bool callBackOnWorker = false;
    /// Seconds for the whole transfer; 0 for no limit.
    unsigned timeout = 30;
    /// Called on the engine's thread while a body of known size is incomplete.
    Callback<ZrHttpProgress> onProgress = {};
};

/// The HTTP client. It is used on the engine's thread and delivers its results there, at most one a frame:
///
///     ZrHttp::shared()->http({.url = address, .onResult = {this, &LoadScreen::onGetPackageConfig}});
class ZrHttp : public Node {
public:
    static ZrHttp* shared();
    ZrHttp();
    ~ZrHttp() override;

    /// Starts the queue's worker and the delivery of results. Once, at launch.
    void start();
    /// Lets the worker finish its transfer and end. Queued requests are not run any more.
    void stop();
    /// For the end of the process: aborts every transfer and waits for its thread. Nothing calls back afterwards.
    void shutdown();

    void http(ZrHttpRequest request);
    /// Drops the queued requests that have not started; they never call back.
    void clear();
    /// Whether any request is waiting, under way or not yet delivered.
    bool isBusy() const { return _openRequests > 0; }

    bool getIsRunning() const { return _isRunning; }
    void setIsRunning(bool running) { _isRunning = running; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    /// Delivers the oldest result, if there is one.
    void handleCallback();

private:
    class Transfers;

    std::unique_ptr<Transfers> _transfers;
    int _openRequests = 0;
    bool _isRunning = false;
};

} // namespace pipwall
