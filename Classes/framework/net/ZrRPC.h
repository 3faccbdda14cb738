#pragma once

#include "framework/core/ZrData.h"
#include "framework/net/ZrHttp.h"

#include <string>

namespace pipwall {

/// JSON-RPC 2.0 calls to one endpoint.
class ZrRPC {
public:
    /// Gets the status, the reply and the call's parameters.
    using NextCallback = Callback<ZrHttpStatus, const ZrData&, const ZrDict&>;
    /// Gets the same and the call's `next`. A body that is not JSON comes as HTTP_STATUS_FAILED and a null reply.
    using ReplyCallback = Callback<ZrHttpStatus, const ZrData&, const ZrDict&, const NextCallback&>;

    explicit ZrRPC(std::string url) : _url(std::move(url)) {}

    /// `next` is only handed on to `onReply`, for a caller that chains its calls.
    void call(const std::string& method, ZrDict params, ReplyCallback onReply, unsigned timeout,
              Callback<ZrHttpProgress> onProgress = {}, bool queued = false, NextCallback next = {}) const;

private:
    std::string _url;
};

} // namespace pipwall
