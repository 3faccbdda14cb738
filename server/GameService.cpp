/*
 * Answers game clients' frames by turning commands into changes on stored players. onFrame hands a
 * frame to answer, which handles reconnect, login and account creation itself and passes other
 * known commands to play with their handler. Changes to an existing player go through transact,
 * which works on a copy and saves it only if nothing has thrown, so a refused command leaves the
 * stored player as it was. bind fills the map from connections to player ids, and play is reached
 * only by a connection with an entry there.
 */
#include "server/GameService.h"

#include "server/commands/News.h"
#include "server/commands/Records.h"
#include "server/player/Career.h"
#include "server/player/Timers.h"
#include "server/player/Tutorial.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace pipwall::server {

namespace {

constexpr std::size_t MAX_ACCOUNT_LENGTH = 256;

Time systemClock()
{
    std::timespec now{}; // time() reads a coarser clock, which can lag behind the client's
    std::timespec_get(&now, TIME_UTC);
    return now.tv_sec;
}

Frame error(Result code)
{
    return message("er", code);
}

std::string readAccount(Reader& args)
{
    std::string account = args.text();
    args.expectEnd();
    require(!account.empty() && account.size() <= MAX_ACCOUNT_LENGTH, Result::BadArgument);
    return account;
}

void welcomeBack(Player& player, Time now)
{
    // Time away counts only from the Paused step on, and adds nothing if the clock was set back.
    if (player.tutStep >= TutStep::Paused)
        player.secondsAway += std::max<Time>(now - player.lastSeenAt, 0);
    player.lastSeenAt = now;
}

} // namespace

GameService::GameService(const Rules& rules, const ServerOptions& options)
    : _rules(rules), _clock(options.clock ? options.clock : systemClock),
      _random(options.seed.value_or(std::random_device()())), _store(options.dataFolder)
{
}

// A Refusal is answered under the command's own name with its code, and other faults as a general
// error. A WireError passes through to the caller, and nothing is sent.
void GameService::onFrame(Peer& peer, const Frame& frame)
{
    Messages messages;
    try {
        messages = answer(peer, frame);
    } catch (const Refusal& refusal) {
        messages = {message(frame.command, refusal.code)};
    } catch (const WireError&) {
        throw;
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "server: %s failed: %s\n", frame.command.c_str(), fault.what());
        messages = {error(Result::ServerFault)};
    }
    peer.send(messages);
}

void GameService::onClosed(Peer& peer)
{
    // The map is keyed by address, so the entry must go before the Peer does.
    _playerIds.erase(&peer);
}

void GameService::editPlayer(int id, const std::function<void(Player&)>& edit)
{
    const Messages news = transact(id, [&](Player& player, Time) { edit(player); });
    if (Peer* peer = peerOf(id))
        peer->send(news);
}

GameService::Messages GameService::answer(Peer& peer, const Frame& frame)
{
    const std::string& command = frame.command;
    Reader args(frame.body);
    const int claimedId = args.integer(); // counts only for a reconnect; otherwise the connection says who acts

    if (command == "user_connected") {
        args.expectEnd();
        return resume(peer, claimedId);
    }
    if (command == "user_login")
        return {message(command, Result::Ok, logIn(peer, findAccount(readAccount(args))))};
    if (command == "user_create")
        return {message(command, Result::Ok, logIn(peer, createAccount(readAccount(args))))};

    const Handler handler = findHandler(command);
    if (!handler)
        return {error(Result::UnknownCommand)};
    if (!_playerIds.contains(&peer))
        return {error(Result::NotLoggedIn)};
    return play(_playerIds.at(&peer), command, handler, args);
}

GameService::Messages GameService::resume(Peer& peer, int id)
{
    // transact would throw a StoreError for an unknown id; checking here lets the client be told
    // to log in instead.
    require(_store.load(id).has_value(), Result::LoginNeeded);
    Messages messages = transact(id, welcomeBack);
    bind(peer, id);
    messages.insert(messages.begin(), message("user_connected", Result::Ok));
    return messages;
}

Writer GameService::logIn(Peer& peer, int id)
{
    Writer reply;
    // The returned news is dropped because the reply is written from the player itself. Milestones
    // are therefore awarded before writeLogin, not left to the end of transact, where the reply
    // would miss them.
    transact(id, [&](Player& player, Time now) {
        welcomeBack(player, now);
        player.battle = Battle::None; // a client that logs in has started afresh
        player.revivesUsed = 0;
        awardMilestones(player, _rules, now);
        writeLogin(reply, player, _rules);
    });
    // Bound only after the save, so a failed login does not push out the connection that holds the
    // player.
    bind(peer, id);
    return reply;
}

int GameService::findAccount(const std::string& account)
{
    const std::optional<int> id = _store.idOfAccount(account);
    require(id.has_value(), Result::NoSuchAccount);
    return *id;
}

int GameService::createAccount(const std::string& account)
{
    require(!_store.idOfAccount(account), Result::AccountExists);
    Player player = newPlayer(_rules, _clock());
    _store.add(account, player);
    return player.id;
}

GameService::Messages GameService::play(int id, const std::string& command, Handler handler, Reader& args)
{
    Messages messages;
    const Messages news = transact(id, [&](Player& player, Time now) {
        Request request{_rules, _store, _random, now, player, args};
        handler(request);
        // Leftover arguments are found only after the handler has run, but still before the save,
        // so the handler's work is discarded with the request.
        args.expectEnd();
        player.lastSeenAt = now;
        messages = std::move(request.pushes);
        // The reply comes first, then the handler's pushes, then the news from transact.
        messages.insert(messages.begin(), message(command, Result::Ok, request.reply));
    });
    messages.insert(messages.end(), news.begin(), news.end());
    return messages;
}

GameService::Messages GameService::transact(int id, const std::function<void(Player&, Time)>& change)
{
    const std::optional<Player> before = _store.load(id);
    if (!before)
        throw StoreError("there is no player " + std::to_string(id));
    const Time now = _clock();
    Player player = *before;
    // The first catchUp brings the player up to now so that the change sees current values; the
    // second settles what the change itself affected before the save. The clock is read once, so
    // both use the same moment.
    catchUp(player, _rules, now);
    change(player, now);
    catchUp(player, _rules, now);
    awardMilestones(player, _rules, now);
    _store.save(player);
    // The comparison is with the player as loaded, so what catchUp and the milestones changed can
    // be announced too.
    return newsOf(*before, player);
}

// The other connection is left open: closing it would make its client reconnect and take the player back.
void GameService::bind(Peer& peer, int id)
{
    if (Peer* other = peerOf(id); other && other != &peer) {
        other->send({message("user_offline", Result::Ok)});
        _playerIds.erase(other);
    }
    _playerIds[&peer] = id;
}

Peer* GameService::peerOf(int id) const
{
    // At most one entry matches, since bind removes a player's earlier connection before it adds
    // the new one.
    const auto entry = std::ranges::find_if(_playerIds, [id](const auto& entry) { return entry.second == id; });
    return entry == _playerIds.end() ? nullptr : entry->first;
}

} // namespace pipwall::server
