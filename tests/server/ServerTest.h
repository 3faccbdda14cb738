#pragma once

#include "server/rules/Rules.h"
#include "server_support/TempFolder.h"
#include "server_support/TestPlayers.h"
#include "server_support/WireClient.h"

#include <gmock/gmock.h>

#include <atomic>

namespace pipwall::server {

using Numbers = std::vector<int>;
using Pairs = std::vector<Numbers>;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// The numbers of a reward block with no items and no equipment.
Numbers moneyBlock(int gold, int goldTotal, int diamonds, int diamondsTotal);
Numbers operator+(Numbers front, const Numbers& back);

/// A server on real sockets, its clock standing at 10:00 local time, and a new player who is logged in.
class ServerTest : public testing::Test {
protected:
    static constexpr Time START = 1'800'064'800;
    static constexpr int UNTIL_MIDNIGHT = 14 * HOUR;
    static inline const std::string ACCOUNT = "ANDUC_1";

    ServerTest();

    void restart();
    std::unique_ptr<WireClient> connect();
    /// Logs in on a new connection, which becomes `client`.
    Message logIn();

    void edit(const std::vector<PlayerEdit>& edits);
    Player player();

    /// Expects success, and gives the numbers of the reply.
    template <class... Arguments>
    Numbers accepted(const std::string& command, const Arguments&... arguments)
    {
        const Message reply = client->call(command, arguments...);
        EXPECT_EQ(int(reply.code), 0) << command;
        return reply.numbers();
    }

    /// The code of a reply that is expected to be a bare refusal, which has changed nothing.
    template <class... Arguments>
    Result refusal(const std::string& command, const Arguments&... arguments)
    {
        const std::string before = snapshot();
        const Message reply = client->call(command, arguments...);
        EXPECT_EQ(reply.command, command);
        EXPECT_EQ(reply.body, "") << command;
        EXPECT_EQ(snapshot(), before) << command;
        return reply.code;
    }

    /// The pushes of that name since the last call.
    std::vector<Message> takePushes(const std::string& command);

    const Rules rules = Rules::load(ASSETS_FOLDER);
    TempFolder folder;
    std::atomic<Time> now = START;
    ServerOptions options;
    std::optional<LocalServer> server;
    std::unique_ptr<WireClient> client;
    int userId = 0;

private:
    std::string snapshot();
};

} // namespace pipwall::server
