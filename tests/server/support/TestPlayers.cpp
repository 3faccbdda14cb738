/*
 * Puts players into a chosen state, either straight in the store or as edits handed to a running
 * server. Each edit is a function that captures its values and changes the player it is given.
 * Edits run in list order, so a later one sees and may override the work of an earlier one.
 */
#include "server_support/TestPlayers.h"

#include "server/player/Career.h"
#include "server/player/Tutorial.h"
#include "server/rules/Rules.h"
#include "server/store/PlayerStore.h"

#include <ctime>

namespace pipwall::server {

namespace {
constexpr int BOOK_OF_ELEMENT = 301000;
constexpr int ORB_OF_ELEMENT = 302000;
} // namespace

int seedPlayer(const ServerOptions& options, const std::string& account, const std::vector<PlayerEdit>& edits)
{
    PlayerStore store(options.dataFolder);
    if (!store.idOfAccount(account)) {
        Player player = newPlayer(Rules::load(options.assetsFolder), options.clock ? options.clock() : time(nullptr));
        store.add(account, player);
    }
    // Loaded again even when just added, so new and existing accounts take the same path and the
    // player has its stored id.
    Player player = store.load(store.idOfAccount(account).value()).value();
    for (const PlayerEdit& edit : edits)
        edit(player);
    store.save(player);
    return player.id;
}

PlayerEdit atTutorialStep(int step)
{
    return [step](Player& player) {
        player.name = "城主" + std::to_string(player.id);
        player.tutStep = step;
    };
}

PlayerEdit pastTutorial()
{
    return [](Player& player) {
        atTutorialStep(TutStep::Over)(player);
        // Keeps progress beyond the first map, whereas withMapsCleared sets the stage outright.
        player.stage = std::max(player.stage, 1);
    };
}

PlayerEdit withMapsCleared(int maps)
{
    return [maps](Player& player) { player.stage = maps; };
}

PlayerEdit withLevels(int level)
{
    return [level](Player& player) {
        for (auto& [number, element] : player.elements)
            element.mageLevel = element.diceLevel = level;
    };
}

PlayerEdit rich()
{
    return [](Player& player) {
        player.gold = 1'000'000;
        player.diamonds = 10'000;
        player.talentPoints = 20;
        // Items are numbered by element: element 3 has book 301003 and orb 302003.
        for (const auto& [number, element] : player.elements)
            player.items[BOOK_OF_ELEMENT + number] = player.items[ORB_OF_ELEMENT + number] = 1000;
    };
}

PlayerEdit given(Reward reward)
{
    return [reward](Player& player) { player.receive(reward); };
}

PlayerEdit withMail(std::string title, Reward reward)
{
    return [mail = Mail{std::move(title), "城墙上一切安好。", "守卫队长", std::move(reward)}](Player& player) {
        player.receive(mail, player.lastSeenAt);
    };
}

} // namespace pipwall::server
