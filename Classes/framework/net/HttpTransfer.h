#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pipwall {

enum ZrHttpStatus : int {
    HTTP_STATUS_OK = 1,
    HTTP_STATUS_FAILED = 2, ///< also for a reply with a status of 400 or more
    HTTP_STATUS_TIMEOUT = 3,
};

/// Bytes of a body.
struct ZrHttpProgress {
    int received = 0;
    int expected = 0; ///< 0 while the server has announced no size
};

/// One libcurl handle, which keeps its connections open between transfers. For one thread at a time.
class HttpTransfer {
public:
    struct Result {
        ZrHttpStatus status = HTTP_STATUS_FAILED;
        std::string body; ///< whatever has arrived, even after a failure
    };
    /// Called as bytes arrive, and about once a second when none do; false aborts the transfer.
    using Watcher = std::function<bool(ZrHttpProgress)>;

    /// Once, before the first transfer is made.
    static void initLibrary();

    HttpTransfer();

    /// A POST when there is a body, else a GET. Blocks; `timeout` is in seconds for the whole transfer, 0 for none.
    Result perform(const std::string& url, const std::optional<std::string>& postBody, unsigned timeout,
                   Watcher watcher);

private:
    std::unique_ptr<void, void (*)(void*)> _handle;
};

} // namespace pipwall
