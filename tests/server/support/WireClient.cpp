/*
 * Speaks the game protocol over a blocking loopback socket. After the handshake, which is raw
 * bytes, requests and answers travel as frames: exchange() sends one and reads until its reply
 * arrives, keeping other messages in `pushes`. Received bytes go through the frame decoder, since
 * a chunk need not end where a frame does.
 */
#include "server_support/WireClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pipwall::server {

namespace {
constexpr timeval PATIENCE = {.tv_sec = 60, .tv_usec = 0};
}

std::vector<int> Message::numbers() const
{
    std::vector<int> numbers;
    for (Reader reader(body); !reader.atEnd();)
        numbers.push_back(reader.integer());
    return numbers;
}

WireClient::WireClient(std::uint16_t port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int yes = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws, so the socket has to be closed
        // here.
        close(_socket);
        throw ConnectionClosed();
    }
}

WireClient::~WireClient()
{
    close(_socket);
}

std::string WireClient::shakeHands(int error)
{
    const std::string challenge = receiveChunk();
    const auto byte = [&](int offset) { return static_cast<unsigned char>(challenge.at(offset)); };
    std::string answer = "ornixhandshake...";
    // Each byte comes from a pair of the challenge: values 1 and 2 give 31 + 14 + 90 = 135 when
    // `error` is 0. A challenge that is too short makes at() throw.
    for (const int offset : {17, 19, 21, 23})
        answer += static_cast<char>((31 * byte(offset) + 7 * byte(offset + 1) + 90 + error) % 256);
    sendBytes(answer + "..");
    return receiveChunk();
}

void WireClient::sendBytes(std::string_view bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw ConnectionClosed();
}

Message WireClient::receive()
{
    std::optional<Frame> frame;
    while (!(frame = _decoder.next()))
        _decoder.feed(receiveChunk());
    // The body starts with the four-byte result code, which is cut off for the caller.
    const auto code = static_cast<Result>(Reader(frame->body).integer());
    return {frame->command, code, frame->body.substr(sizeof(std::int32_t))};
}

Message WireClient::exchange(const Frame& request)
{
    sendBytes(encodeFrame(request));
    for (;;) {
        Message message = receive();
        if (message.command == request.command || message.command == "er")
            return message;
        pushes.push_back(std::move(message));
    }
}

std::string WireClient::receiveChunk()
{
    char chunk[4096];
    ssize_t size;
    do {
        size = recv(_socket, chunk, sizeof chunk, 0);
    } while (size < 0 && errno == EINTR);
    // EAGAIN means here that SO_RCVTIMEO ran out, which is a silent server and not a closed
    // connection.
    if (size < 0 && errno == EAGAIN)
        throw std::runtime_error("the server does not answer");
    if (size <= 0)
        throw ConnectionClosed();
    return std::string(chunk, size);
}

} // namespace pipwall::server
