#pragma once

#include "framework/core/ZrInputStream.h"
#include "framework/core/ZrOutputStream.h"

#include <optional>
#include <string>

// A frame of the game protocol, the same in both directions, with 32-bit big-endian integers:
//
//     "Start" | length | version | token | 0 | name length | name | body length | body | "End"
//
// The length counts the bytes between itself and "End".

namespace pipwall {

ZrOutputStream encodeFrame(const std::string& command, const ZrOutputStream& body, int version, int token);

struct ReceivedFrame {
    std::string command;
    ZrInputStream body;
};

/// Puts frames together again from chunks that begin and end anywhere.
class FrameReader {
public:
    enum class Progress {
        NeedsMore, ///< the chunk is used up
        Complete,  ///< call `take`
        BadHeader, ///< no frame starts here; the reader has started afresh
    };

    /// Consumes the chunk up to the end of the current frame.
    Progress read(ZrInputStream& chunk);
    /// The completed frame, or nothing if its parts do not add up. The reader starts afresh.
    std::optional<ReceivedFrame> take();

private:
    bool fillTo(std::size_t size, ZrInputStream& chunk);

    ZrInputStream _bytes;
    std::size_t _frameSize = 0; ///< 0 until the header is complete
};

} // namespace pipwall
