/*
 * Plays a stream of request bytes to a game server in the same process and collects its replies.
 * The constructor stores two players once. A conversation then works on a fresh copy of them, with
 * its own service, a clock that starts at the same time and a fixed seed, so that none depends on
 * an earlier one. The scripts are request streams that other targets use as seeds or as traffic.
 */
#include "support/ServerBench.h"

#include "engine/files/Files.h"
#include "server/GameService.h"
#include "server_support/TestPlayers.h"

namespace pipwall::fuzz {
namespace {

using namespace server;

constexpr char VETERAN[] = "veteran";
constexpr char BEGINNER[] = "beginner";
constexpr int VETERAN_ID = 1;

constexpr Time CREATION_TIME = 1'700'000'000;
constexpr Time SECONDS_AWAY = 30 * 3600;
/// The clock moves on with every look, so that timers and days run out within a conversation.
constexpr Time SECONDS_PER_LOOK = 1000;

constexpr int LEVELS_PER_TALENT_POINT = 5;
constexpr int BOOK = 301001;
constexpr int ORB = 302001;
constexpr int KEY = 303001;
constexpr int PLAIN_PIECE = 701001;
constexpr int TALENT = 200101;
constexpr int SECOND_MAP = 900002;
constexpr int THIRD_MAP = 900003;

struct Listener final : Peer {
    void send(const Frames& frames) override { heard.insert(heard.end(), frames.begin(), frames.end()); }
    Frames heard;
};

Frame request(const char* command, const auto&... arguments)
{
    // The id goes before the arguments: request("user_levelUpDice", 1, ORB) writes 1, 1 and
    // 302001.
    return {command, Writer().put(VETERAN_ID, arguments...).bytes()};
}

void withAchievementsReached(Player& player)
{
    // The remainder is taken first, so type 3 gets 1,000,000 and type 4 gets 0. The scripts send
    // achieve_reward for 1, 3, 41 and 59, which are odd.
    for (int type = 1; type < 100; ++type)
        player.achievements[type].progress = type % 2 * 1'000'000;
}

} // namespace

ServerBench::ServerBench() : _rules(Rules::load(Files::shared().packagePath()))
{
    const ServerOptions options{_players.path(), Files::shared().packagePath(), {}, 0, 0, [] { return CREATION_TIME; }};
    // The parentheses make a list of five pieces, where braces would make one of the two numbers 5
    // and PLAIN_PIECE.
    const Reward gift{5, 6, {{KEY, 11}}, std::vector<int>(5, PLAIN_PIECE)};
    seedPlayer(
        options, VETERAN,
        {pastTutorial(), rich(), given(gift), withMail("gift", gift), withMail("text"), withAchievementsReached});
    seedPlayer(options, BEGINNER, {});
}

// docs/protocol.md has the layouts; a list is its length and then its elements.
std::vector<std::string> ServerBench::scripts()
{
    // The veteran is logged in before the first request, so a conversation about another player
    // starts with a login or creation of its own. Nothing carries over from one conversation to
    // the next.
    const Frames conversations[] = {
        {request("user_connected"), request("user_login", "stranger"), request("user_create", "stranger"),
         request("user_generateName", "小骰子"), request("user_setTutStep", 1)},
        {request("user_login", BEGINNER), request("user_battleBegin"),
         request("user_battleEnd", 1, SECOND_MAP, 1, 5, 10, 0, 0, 0, 0), request("user_normalBoxReward", 0),
         request("master_levelUp", 1, BOOK, 5), request("user_levelUpDice", 1, ORB)},
        Frames(LEVELS_PER_TALENT_POINT, request("master_levelUp", 1, BOOK, 5)),
        {request("user_levelUpDice", 1, ORB), request("talent_addPoint", 1, TALENT),
         request("talent_minusPoint", 1, TALENT)},
        {request("equipment_oneOn", 1, 1, 0, 1, 83), request("equipment_oneOn", 1, 2, 0, 1, 83),
         request("equipment_autoPack", 2, 1, 2, 1, 2, 1, 2, 1, 1), request("equipment_oneOff", 1, 2, 2),
         request("equipment_autoCombine", 1, 83, 3, 3, 4, 5, 1, PLAIN_PIECE + 1)},
        {request("user_battleBegin"), request("user_battleRevive"), request("achieve_checkUnlock", 1, THIRD_MAP),
         request("user_battleEnd", 1, THIRD_MAP, 1, 5, 10, 0, 1, 2, ORB, 1, 0, 1, 2, 2, 500),
         request("user_timesReward", 2, 4, 10, 0, 1, 2, ORB, 1, 0)},
        {request("user_battleSwap", 5, 10, 0, 0, 0, 0), request("user_fullPs"), request("user_specialBattleBegin", 1),
         request("user_specialBattleEnd", 1, 4, 10, 0, 0, 0), request("user_specialBattleRefresh", 1)},
        {request("user_normalBoxReward", 0), request("user_normalBoxReward", 1), request("user_fullNormalBox"),
         request("user_betterBoxReward", 1, KEY), request("user_betterBoxReward", 0, KEY),
         request("user_betterBoxTenShot", KEY), request("user_limitBoxReward")},
        {request("user_checkOfflineReward"), request("user_diamondToGold", 2), request("user_supplyGold"),
         request("user_sevenDaySign", 1, 1), request("user_useCdKey", "PIPWALL"), request("user_showAdsOver")},
        {request("achieve_reward", 1), request("achieve_reward", 3), request("achieve_reward", 41),
         request("achieve_reward", 59)},
        {request("mail_readOne", 1), request("mail_deleteOne", 1), request("mail_rewardAll"),
         request("mail_deleteAll")},
    };
    std::vector<std::string> scripts;
    for (const Frames& frames : conversations)
        scripts.push_back(encodeFrames(frames));
    return scripts;
}

Frames ServerBench::converse(std::string_view requests, const Rules& rules) const
{
    // Declared before the service, so that the folder outlives it.
    const TempFolder data = makeScratchFolder();
    std::filesystem::copy(_players.path(), data.path());
    // The first look gives 1,700,109,000: the creation time, the 108,000 seconds away and one step
    // of 1000. The closure is made anew for a conversation, so the times repeat.
    const auto clock = [now = CREATION_TIME + SECONDS_AWAY]() mutable { return now += SECONDS_PER_LOOK; };
    GameService service(rules, {.dataFolder = data.path(), .assetsFolder = {}, .clock = clock, .seed = 1});

    Listener client;
    // Its reply is the first frame heard, which the Replies target cuts off its script seeds.
    service.onFrame(client, request("user_login", VETERAN));
    FrameDecoder decoder;
    try {
        for (const std::string_view chunk : chunksOf(requests)) {
            // A chunk may end inside a frame, which the next chunk then completes. The loop takes
            // out the frames that are whole by now.
            decoder.feed(chunk);
            while (const auto frame = decoder.next())
                service.onFrame(client, *frame);
        }
    } catch (const WireError&) {
    }
    // The client is destroyed before the service, so the service has to be told first. A broken
    // frame also leads here, and the replies so far are kept.
    service.onClosed(client);
    return client.heard;
}

} // namespace pipwall::fuzz
