/*
 * Carries HTTP requests to background threads and brings their results back to the main loop. A
 * queued request waits for the single worker, which takes them one after another; any other gets a
 * thread of its own. Both ways end in `_sendRequest`, which puts the finished item into the
 * response queue, and `handleCallback` takes it from there. `start` must run before queued
 * requests make progress. Shutting down is final: the abort flag is never cleared, and later
 * requests are dropped.
 */
#include "framework/net/ZrHttp.h"

#include "engine/core/Immortal.h"
#include "framework/core/ZrAsync.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace pipwall {
namespace {

// Owns a request and its result for the whole trip; it is moved from queue to queue, so one thread
// at a time holds it.
struct ZrHttpReqItem {
    ZrHttpRequest request;
    HttpTransfer::Result result;
};

using Item = std::unique_ptr<ZrHttpReqItem>;

void callBack(const ZrHttpReqItem& item)
{
    item.request.onResult(item.result.status, item.result.body);
}

} // namespace

/// The threads, and the queues to and from them. No lock is held during a transfer or a callback.
class ZrHttp::Transfers {
public:
    void startWorker()
    {
        // Set before the thread exists, or the worker could find it false and end at once.
        _workerRunning = true;
        _worker = std::thread(&Transfers::handleRequestInQueue, this);
    }

    void stopWorker()
    {
        {
            // Changing the flag under the lock keeps the worker from missing the signal between
            // its check and its sleep.
            const std::lock_guard lock(_requestMutex);
            _workerRunning = false;
        }
        _requestSignal.notify_one();
        if (_worker.joinable())
            _worker.join();
    }

    void abortAll()
    {
        // The order matters. The flag makes running transfers give up, so the waits for the worker
        // and the other threads stay short; the responses go last, when no thread can add another.
        _aborting = true;
        stopWorker();
        _ownThreads.clear();
        dropQueued();
        while (takeResponse()) {
        }
    }

    bool isAborting() const { return _aborting; }

    void enqueue(Item item)
    {
        {
            const std::lock_guard lock(_requestMutex);
            _requests.push_back(std::move(item));
        }
        _requestSignal.notify_one();
    }

    void runOnOwnThread(Item item)
    {
        // Drops the threads that have finished, so the list does not grow with each request. Those
        // still running are kept, since dropping them would block the caller.
        _ownThreads.remove_if(
            [](const auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _ownThreads.push_back(std::async(std::launch::async, &Transfers::handleRequest, this, std::move(item)));
    }

    int dropQueued()
    {
        const std::lock_guard lock(_requestMutex);
        return static_cast<int>(std::exchange(_requests, {}).size());
    }

    Item takeResponse()
    {
        const std::lock_guard lock(_responseMutex);
        return takeFront(_responses);
    }

private:
    static Item takeFront(std::deque<Item>& queue)
    {
        if (queue.empty())
            return nullptr;
        Item item = std::move(queue.front());
        queue.pop_front();
        return item;
    }

    Item awaitRequest()
    {
        std::unique_lock lock(_requestMutex);
        _requestSignal.wait(lock, [this] { return !_workerRunning || !_requests.empty(); });
        // Null ends the worker's loop. After a stop, requests still in the queue stay there and
        // are taken up if the worker is started again.
        return _workerRunning ? takeFront(_requests) : nullptr;
    }

    void handleRequestInQueue()
    {
        // Shared by all queued requests of this worker, so that they can reuse open connections.
        HttpTransfer transfer;
        while (Item item = awaitRequest())
            _sendRequest(transfer, std::move(item));
    }

    void handleRequest(Item item)
    {
        HttpTransfer transfer;
        _sendRequest(transfer, std::move(item));
    }

    void reportProgress(const Callback<ZrHttpProgress>& onProgress, ZrHttpProgress progress)
    {
        // Skips reports while the size is unknown, as in 500 of 0, and the final one, 500 of 500;
        // the result callback marks the end.
        if (!onProgress || progress.received >= progress.expected)
            return;
        // The callback and the numbers are copied because the item may be gone by the time the
        // main loop runs this. The flag is checked again for a shutdown in between.
        ZrAsync::shared()->RunInMainLoopOnce([this, onProgress, progress] {
            if (!_aborting)
                onProgress(progress);
        });
    }

    void _sendRequest(HttpTransfer& transfer, Item item)
    {
        const ZrHttpRequest& request = item->request;
        item->result = transfer.perform(request.url, request.postBody, request.timeout, [&](ZrHttpProgress progress) {
            reportProgress(request.onProgress, progress);
            return !_aborting;
        });
        if (request.callBackOnWorker && !_aborting)
            callBack(*item);
        const std::lock_guard lock(_responseMutex);
        // Items already called back on the worker are queued too, so that the open requests are
        // counted down in `handleCallback`.
        _responses.push_back(std::move(item));
    }

    std::mutex _requestMutex;
    std::condition_variable _requestSignal;
    std::deque<Item> _requests;
    bool _workerRunning = false;

    std::mutex _responseMutex;
    std::deque<Item> _responses;

    std::atomic<bool> _aborting = false;
    std::thread _worker;
    /// Dropping one waits for its thread.
    std::list<std::future<void>> _ownThreads;
};

ZrHttp* ZrHttp::shared()
{
    static ZrHttp* const instance = immortal<RefPtr<ZrHttp>>() = makeRef<ZrHttp>();
    return instance;
}

ZrHttp::ZrHttp() : _transfers(std::make_unique<Transfers>())
{
    HttpTransfer::initLibrary();
    // No transfer may still run while the libraries under it are torn down, however the process ends.
    std::atexit([] { shared()->shutdown(); });
}

// Defined here because destroying the unique pointer needs the complete `Transfers`.
ZrHttp::~ZrHttp() = default;

void ZrHttp::start()
{
    ZrAsync::shared()->RunInMainLoopEveryFrame(this);
    _transfers->startWorker();
}

void ZrHttp::stop()
{
    _transfers->stopWorker();
}

void ZrHttp::shutdown()
{
    _transfers->abortAll();
    // The discarded responses never reach `handleCallback`, so the count is reset here.
    _openRequests = 0;
}

void ZrHttp::http(ZrHttpRequest request)
{
    // The request is dropped without a callback and is not counted as open.
    if (_transfers->isAborting())
        return;
    ++_openRequests;
    Item item = std::make_unique<ZrHttpReqItem>(std::move(request), HttpTransfer::Result());
    if (item->request.queued)
        _transfers->enqueue(std::move(item));
    else
        _transfers->runOnOwnThread(std::move(item));
}

void ZrHttp::clear()
{
    // Affects only requests that no thread has taken yet; their callbacks never run, so they are
    // subtracted here.
    _openRequests -= _transfers->dropQueued();
}

void ZrHttp::visit(Renderer&, const Transform&)
{
    handleCallback();
}

void ZrHttp::handleCallback()
{
    while (const Item item = _transfers->takeResponse()) {
        // Counted down before the callback runs, so the callback no longer sees its own request as
        // open.
        --_openRequests;
        // Runs at most one callback per call. With a worker-handled item, A and B waiting, this
        // call counts off the first, runs A and leaves B for the next.
        if (!item->request.callBackOnWorker)
            return callBack(*item);
    }
}

} // namespace pipwall
