/*
 * Runs one blocking libcurl transfer at a time and collects the reply in a string. While `perform`
 * waits, libcurl calls back into `writer` for each received chunk and into `progress`, which asks
 * the caller's watcher whether to go on. The options are set anew for each transfer, while the
 * handle itself is kept.
 */
#include "framework/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>

namespace pipwall {
namespace {

std::size_t writer(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    // Any other count than the one received would make libcurl abort the transfer with a write
    // error.
    return size * count;
}

int progress(void* watcher, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    // Sizes beyond the range of an int stay at INT_MAX, so a huge download still reports usable
    // numbers.
    const auto toInt = [](curl_off_t bytes) { return static_cast<int>(std::min<curl_off_t>(bytes, INT_MAX)); };
    const bool goOn = (*static_cast<HttpTransfer::Watcher*>(watcher))({toInt(received), toInt(expected)});
    return goOn ? 0 : 1;
}

ZrHttpStatus statusOf(CURLcode code)
{
    if (code == CURLE_OK)
        return HTTP_STATUS_OK;
    // A transfer that the watcher aborts also ends here as failed, not as a timeout.
    return code == CURLE_OPERATION_TIMEDOUT ? HTTP_STATUS_TIMEOUT : HTTP_STATUS_FAILED;
}

} // namespace

void HttpTransfer::initLibrary()
{
    curl_global_init(CURL_GLOBAL_ALL);
}

HttpTransfer::HttpTransfer() : _handle(curl_easy_init(), curl_easy_cleanup) {}

HttpTransfer::Result HttpTransfer::perform(const std::string& url, const std::optional<std::string>& postBody,
                                           unsigned timeout, Watcher watcher)
{
    Result result;
    CURL* curl = _handle.get();
    // The result starts out as failed, so a handle that could not be created is reported like any
    // failed transfer.
    if (!curl)
        return result;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->c_str());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    // Keeps libcurl from using signals for timeouts, which would affect the whole process and not
    // just the calling thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    // Without this, libcurl never calls the progress function, and the watcher could not abort.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watcher);
    // A proxy named in the environment could never reach the server that runs on this computer.
    if (url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(curl, CURLOPT_PROXY, "");

    result.status = statusOf(curl_easy_perform(curl));
    // No option may carry over into the next transfer, nor keep pointing at our locals.
    curl_easy_reset(curl);
    return result;
}

} // namespace pipwall
