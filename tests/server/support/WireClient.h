#pragma once

#include "server/wire/Bytes.h"
#include "server/wire/Frame.h"
#include "server/wire/Result.h"

namespace pipwall::server {

struct ConnectionClosed : std::runtime_error {
    ConnectionClosed() : std::runtime_error("the server closed the connection") {}
};

/// A reply or a push.
struct Message {
    std::string command;
    Result code;
    std::string body; ///< after the code

    /// The body of a message that holds only numbers.
    std::vector<int> numbers() const;
};

/// A blocking client of the game port. Throws ConnectionClosed, or std::runtime_error when the server stays silent.
class WireClient {
public:
    /// Connects, and no more.
    explicit WireClient(std::uint16_t port);
    ~WireClient();

    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    /// Answers the challenge, each byte off by `error`, and returns what the server says to that.
    std::string shakeHands(int error = 0);

    void sendBytes(std::string_view bytes);
    Message receive();

    /// Sends a request and waits for its reply or an "er". Pushes that come first are put into `pushes`.
    template <class... Arguments>
    Message call(const std::string& command, const Arguments&... arguments)
    {
        return exchange({command, Writer().put(userId, arguments...).bytes()});
    }

    int userId = 0;
    std::vector<Message> pushes;

private:
    Message exchange(const Frame& request);
    std::string receiveChunk();

    int _socket;
    FrameDecoder _decoder;
};

} // namespace pipwall::server
