/*
 * Accepts TCP connections on loopback and carries frames between them and a PeerHandler, on one
 * thread that runs the io_context. A Connection sends its challenge, checks the answer and
 * confirms it; from then on it reads a chunk, hands the decoded frames to the handler and writes
 * out what was queued, with proceed() choosing the next transfer. Work from another thread is
 * posted to the same io_context, so the connections need no locks.
 */
#include "server/net/GameListener.h"

#include "server/net/Peer.h"
#include "server/wire/Bytes.h"
#include "server/wire/Handshake.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <future>
#include <thread>
#include <utility>

namespace pipwall::server {

namespace {

using asio::ip::tcp;

constexpr std::size_t READ_SIZE = 4096;
constexpr std::chrono::milliseconds ACCEPT_RETRY_DELAY{100};

/// Lives for as long as one of its reads or writes is under way.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, PeerHandler& handler) : _socket(std::move(socket)), _handler(handler) {}

    void start()
    {
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Set before the challenge is written: when that write ends, proceed() must not start a
        // frame read beside the read of the answer, as both fill _chunk.
        _reading = true;
        write(_handshake.challenge());
        asio::async_read(_socket, asio::buffer(_chunk, Handshake::ANSWER_SIZE), then(&Connection::onAnswer));
    }

    void send(const std::vector<Frame>& frames) override
    {
        for (const Frame& frame : frames)
            _outbox += encodeFrame(frame);
        proceed();
    }

private:
    /// A completion handler that goes on with `step`, or closes the connection when the transfer failed.
    std::function<void(asio::error_code, std::size_t)> then(void (Connection::*step)(std::size_t))
    {
        // The captured pointer keeps the connection alive until the transfer ends. A transfer can
        // succeed just before another handler closes the socket, hence the check for an open one.
        return [self = shared_from_this(), step](asio::error_code error, std::size_t size) {
            if (error || !self->_socket.is_open())
                self->close();
            else
                (*self.*step)(size);
        };
    }

    void onAnswer(std::size_t size)
    {
        _reading = false;
        if (_handshake.accepts({_chunk.data(), size}))
            write(Handshake::CONFIRMATION);
        else
            close();
    }

    void onRead(std::size_t size)
    {
        _reading = false;
        _decoder.feed({_chunk.data(), size});
        try {
            // One chunk can hold several frames. If the first is answered at once, its reply
            // starts to leave, and replies to the later ones gather in _outbox for the next write.
            while (const auto frame = _decoder.next())
                _handler.onFrame(*this, *frame);
        } catch (const WireError&) {
            return close();
        }
        // Starts the next read when no frame was answered; without it the connection would fall
        // silent.
        proceed();
    }

    void onWritten(std::size_t)
    {
        _inFlight.clear();
        proceed();
    }

    void write(std::string_view bytes)
    {
        _outbox += bytes;
        proceed();
    }

    // Reading waits for the replies to leave, so a client that never reads cannot make them pile up.
    void proceed()
    {
        if (!_inFlight.empty())
            return;
        if (!_outbox.empty()) {
            // The running write needs a buffer that stays put, while send() may go on appending to
            // _outbox.
            _inFlight = std::exchange(_outbox, {});
            asio::async_write(_socket, asio::buffer(_inFlight), then(&Connection::onWritten));
        } else if (!std::exchange(_reading, true)) {
            _socket.async_read_some(asio::buffer(_chunk), then(&Connection::onRead));
        }
    }

    void close()
    {
        // Both a read and a write can fail on one connection; this keeps onClosed to a single
        // call. A failed handshake ends here too, so the handler can hear onClosed for a peer that
        // never sent a frame.
        if (!_socket.is_open())
            return;
        asio::error_code ignored;
        _socket.close(ignored);
        _handler.onClosed(*this);
    }

    tcp::socket _socket;
    PeerHandler& _handler;
    Handshake _handshake;
    FrameDecoder _decoder;
    std::array<char, READ_SIZE> _chunk;
    bool _reading = false;
    std::string _inFlight;
    std::string _outbox;
};

tcp::acceptor listenOn(asio::io_context& io, std::uint16_t port)
{
    try {
        return {io, tcp::endpoint(asio::ip::address_v4::loopback(), port)};
    } catch (const asio::system_error& error) {
        throw std::runtime_error("cannot listen on game port " + std::to_string(port) + ": " + error.code().message());
    }
}

} // namespace

struct GameListener::Loop {
    Loop(std::uint16_t wantedPort, PeerHandler& handler)
        : handler(handler), acceptor(listenOn(io, wantedPort)), port(acceptor.local_endpoint().port())
    {
    }

    void accept()
    {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error)
                return acceptLater();
            // The pending transfers own the connection from here on, so no list of connections is
            // kept.
            std::make_shared<Connection>(std::move(socket), handler)->start();
            accept();
        });
    }

    // Out of file descriptors, most likely; trying again at once would only spin.
    void acceptLater()
    {
        retryTimer.expires_after(ACCEPT_RETRY_DELAY);
        retryTimer.async_wait([this](asio::error_code) { accept(); });
    }

    PeerHandler& handler;
    // Declared before the acceptor and the timer, which are built on it and must be destroyed
    // first.
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer retryTimer{io};
    // Read back from the acceptor, so it is the real port even when 0 was asked for.
    const std::uint16_t port;
    std::thread thread;
};

GameListener::GameListener(std::uint16_t port, PeerHandler& handler) : _loop(std::make_unique<Loop>(port, handler))
{
    // run() returns as soon as it has no work, so the first accept must be pending before the
    // thread starts.
    _loop->accept();
    _loop->thread = std::thread([&io = _loop->io] { io.run(); });
}

GameListener::~GameListener()
{
    // Ends run() without waiting for pending transfers; connections still open are dropped without
    // onClosed.
    _loop->io.stop();
    _loop->thread.join();
}

std::uint16_t GameListener::port() const
{
    return _loop->port;
}

void GameListener::runBetweenRequests(const std::function<void()>& task)
{
    const auto packaged = std::make_shared<std::packaged_task<void()>>(task);
    std::future<void> done = packaged->get_future();
    asio::post(_loop->io, [packaged] { (*packaged)(); });
    // Rethrows what the task threw. On the listener's own thread this would wait forever, since
    // the task could not start until the wait was over.
    done.get();
}

} // namespace pipwall::server
