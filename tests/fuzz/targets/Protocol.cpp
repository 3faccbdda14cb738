#include "Game/data/GameModel.h"
#include "server/wire/Result.h"
#include "support/ClientBench.h"
#include "support/ServerBench.h"

namespace pipwall::fuzz {
namespace {

/// The client's frame reader, its dispatcher and the model.
class Replies final : public Target {
public:
    Replies()
    {
        startClient();
        receiveReplies(encodeFrames(_server.converse("")));
        _loggedIn = *GameModel::shared();
    }

    Format format() const override { return Format::Frames; }

    // A login reply is large and slow, so it gets a seed of its own instead of leading all the others.
    std::vector<Input> seeds() override
    {
        std::vector<Input> seeds = {{"", encodeFrames(_server.converse(""))}};
        for (const std::string& script : ServerBench::scripts()) {
            const Frames replies = _server.converse(script);
            seeds.push_back({"", encodeFrames({replies.begin() + 1, replies.end()})});
        }
        seeds.push_back({"", server::encodeFrame({"user_offline", server::Writer().put(0).bytes()})});
        return seeds;
    }

    void run(const Input& input) override
    {
        *GameModel::shared() = _loggedIn;
        receiveReplies(input.bytes);
    }

private:
    ServerBench _server;
    GameModel _loggedIn;
};

/// The server's frame reader and its commands.
class Requests final : public Target {
public:
    Format format() const override { return Format::Frames; }

    std::vector<Input> seeds() override
    {
        std::vector<Input> seeds;
        for (const std::string& script : ServerBench::scripts())
            seeds.push_back({"", script});
        return seeds;
    }

    void run(const Input& input) override
    {
        for (const server::Frame& reply : _server.converse(input.bytes)) {
            const auto code = static_cast<server::Result>(server::Reader(reply.body).integer());
            expect(code != server::Result::ServerFault, "no request makes the server fail");
        }
    }

private:
    ServerBench _server;
};

} // namespace

std::unique_ptr<Target> makeRepliesTarget()
{
    return std::make_unique<Replies>();
}

std::unique_ptr<Target> makeRequestsTarget()
{
    return std::make_unique<Requests>();
}

} // namespace pipwall::fuzz
