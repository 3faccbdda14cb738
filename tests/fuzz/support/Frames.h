#pragma once

#include "server/wire/Bytes.h"
#include "server/wire/Frame.h"

namespace pipwall::fuzz {

using Frames = std::vector<server::Frame>;

inline std::string encodeFrames(const Frames& frames)
{
    std::string bytes;
    for (const server::Frame& frame : frames)
        bytes += server::encodeFrame(frame);
    return bytes;
}

/// The frames before the first broken one.
inline Frames decodeFrames(std::string_view bytes)
{
    server::FrameDecoder decoder;
    decoder.feed(bytes);
    Frames frames;
    try {
        while (const auto frame = decoder.next())
            frames.push_back(*frame);
    } catch (const server::WireError&) {
    }
    return frames;
}

/// Cuts a stream as a network might. Its length decides where, so that mutation tries every cut.
inline std::vector<std::string_view> chunksOf(std::string_view bytes)
{
    const std::size_t size = 1 + bytes.size() % 97;
    std::vector<std::string_view> chunks;
    for (std::size_t at = 0; at < bytes.size(); at += size)
        chunks.push_back(bytes.substr(at, size));
    return chunks;
}

} // namespace pipwall::fuzz
