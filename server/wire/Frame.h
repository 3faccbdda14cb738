#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pipwall::server {

/// One request, reply or push.
struct Frame {
    std::string command;
    std::string body;
};

/// The most that a frame's length field may announce. The largest honest request, a combine, takes 4 bytes a piece.
constexpr int MAX_FRAME_LENGTH = 1 << 20;

std::string encodeFrame(const Frame& frame);

/// Cuts a stream of bytes into frames, however it was split on its way.
class FrameDecoder {
public:
    void feed(std::string_view bytes) { _pending += bytes; }

    /// The next frame, once all of it has arrived. Throws WireError for a malformed or oversized one.
    std::optional<Frame> next();

private:
    std::string _pending;
};

} // namespace pipwall::server
