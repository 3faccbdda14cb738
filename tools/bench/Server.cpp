// How long a far-advanced player waits for the server, over a real socket and with every change synced to the disk.
#include "Bench.h"

#include "server/rules/Rules.h"
#include "server_support/TempFolder.h"
#include "server_support/TestPlayers.h"
#include "server_support/WireClient.h"

namespace pipwall::bench {
namespace {

using namespace server;

// With six timed commands a round, 200 rounds give 1200 samples, so the 99th percentile leaves out
// about a dozen of the slowest. The seeded keys and stamina grow with this number.
constexpr int ROUNDS = 200;
constexpr int MAPS_CLEARED = 25;
constexpr int PIECES_OWNED = 100;
const std::string ACCOUNT = "bench";

void measureReplies()
{
    // Beside the program, since the system's temporary folder may live in memory, where syncing costs nothing.
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const TempFolder data(build);
    const ServerOptions options{.dataFolder = data.path(), .assetsFolder = build / "assets", .seed = 1};
    const Rules rules = Rules::load(options.assetsFolder);
    seedPlayer(options, ACCOUNT,
               {pastTutorial(), withMapsCleared(MAPS_CLEARED), rich(),
                given({.equips = std::vector(PIECES_OWNED, rules.equipIndex({1, 1}))}),
                given({.items = {{BOX_KEY_ITEM, ROUNDS}}}),
                [&](Player& player) { player.stamina.count = ROUNDS * rules.battleStamina; }});

    // The order of declaration matters: the client is destroyed before the server, and the server
    // before the folder that holds its data.
    const LocalServer server(options);
    WireClient client(server.gamePort());
    client.shakeHands();

    std::vector<double> samples;
    const auto timed = [&](const std::string& command, const auto&... arguments) {
        samples.push_back(millisecondsOf([&] {
            // A refusal ends the run, since a quick refusal would otherwise count as a fast reply.
            if (client.call(command, arguments...).code != Result::Ok)
                throw std::runtime_error(command + " was refused");
        }));
    };
    // The integer division counts the modes already completed. With 10 maps a mode, for example,
    // 25 cleared maps would give 1 + 2 = mode 3.
    const int mode = 1 + MAPS_CLEARED / rules.mapsPerMode;
    const int talent = rules.elements.at(1).talents.front();
    for (int round = 0; round < ROUNDS; ++round) {
        timed("user_login", ACCOUNT);
        timed("user_battleBegin");
        timed("user_battleEnd", mode, rules.mapReached(MAPS_CLEARED, mode), 1, std::vector{100, 1, 0, 0, 0});
        timed("user_betterBoxReward", 0, BOX_KEY_ITEM);
        // Adds a point and takes the same one back, so that the next round finds the talent as
        // this one did.
        timed("talent_addPoint", 1, talent);
        timed("talent_minusPoint", 1, talent);
    }
    report("server_reply_p99_ms", percentile(samples, 0.99));
}

const Group SERVER("server", measureReplies);

} // namespace
} // namespace pipwall::bench
