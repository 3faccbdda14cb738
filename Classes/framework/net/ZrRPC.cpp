/*
 * Wraps a method name and its parameters in a JSON-RPC envelope, posts it through ZrHttp and
 * passes the parsed reply on together with the parameters and the follow-up callback.
 */
#include "framework/net/ZrRPC.h"

namespace pipwall {

void ZrRPC::call(const std::string& method, ZrDict params, ReplyCallback onReply, unsigned timeout,
                 Callback<ZrHttpProgress> onProgress, bool queued, NextCallback next) const
{
    const ZrDict message = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
    // Captures copies and not `this`, so the ZrRPC object may be gone by the time the reply
    // arrives.
    const auto callback = [params, onReply, next](ZrHttpStatus status, const std::string& body) {
        const std::optional<ZrData> reply = zr_json_load(body);
        onReply(reply ? status : HTTP_STATUS_FAILED, reply.value_or(ZrNull()), params, next);
    };
    ZrHttp::shared()->http({.url = _url,
                            .postBody = zr_json_dump(message),
                            .onResult = callback,
                            .queued = queued,
                            .timeout = timeout,
                            .onProgress = std::move(onProgress)});
}

} // namespace pipwall
