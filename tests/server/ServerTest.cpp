/*
 * Sets up each test with a server on a temporary folder, a clock the test can move, and a new
 * account with one connection. Tests send requests through `client`, while edit() and player()
 * reach the stored player through the server object. A client from before restart() belongs to the
 * old server, so connect() or logIn() must come before further requests.
 */
#include "ServerTest.h"

#include "server/store/PlayerJson.h"

namespace pipwall::server {

Numbers moneyBlock(int gold, int goldTotal, int diamonds, int diamondsTotal)
{
    // The last two zeros are the counts of items and of equipment.
    return {0, gold, goldTotal, diamonds, diamondsTotal, 0, 0};
}

Numbers operator+(Numbers front, const Numbers& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

ServerTest::ServerTest()
    : options{.dataFolder = folder.path() + "/data",
              .assetsFolder = ASSETS_FOLDER,
              .clock = [this] { return now.load(); },
              .seed = 1}
{
    // POSIX counts offsets westward, so this zone is eight hours ahead: START is 02:00 UTC and
    // 10:00 here.
    setenv("TZ", "EAST-8", 1); // so that local midnight is not that of UTC
    tzset();
    restart();
    client = connect();
    userId = client->userId = Reader(client->call("user_create", ACCOUNT).body).integer();
}

void ServerTest::restart()
{
    server.reset();
    server.emplace(options);
}

std::unique_ptr<WireClient> ServerTest::connect()
{
    auto connection = std::make_unique<WireClient>(server->gamePort());
    EXPECT_EQ(connection->shakeHands(), "ornixhandshakeok");
    return connection;
}

Message ServerTest::logIn()
{
    client = connect();
    Message reply = client->call("user_login", ACCOUNT);
    EXPECT_EQ(reply.code, Result::Ok);
    // Set after the login, whose own request carries user id 0.
    client->userId = userId;
    return reply;
}

void ServerTest::edit(const std::vector<PlayerEdit>& edits)
{
    for (const PlayerEdit& change : edits)
        server->editPlayer(userId, change);
}

Player ServerTest::player()
{
    Player copy;
    server->editPlayer(userId, [&](Player& stored) { copy = stored; });
    return copy;
}

std::vector<Message> ServerTest::takePushes(const std::string& command)
{
    client->call("user_showAdsOver"); // whatever was pushed comes before this reply
    std::vector<Message> taken;
    std::erase_if(client->pushes, [&](const Message& push) {
        if (push.command == command)
            taken.push_back(push);
        return push.command == command;
    });
    return taken;
}

std::string ServerTest::snapshot()
{
    return playerToJson(player());
}

} // namespace pipwall::server
