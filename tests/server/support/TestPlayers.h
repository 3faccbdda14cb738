#pragma once

#include "server/LocalServer.h"
#include "server/player/Player.h"

// Players in a chosen state, without playing up to it. Before a server runs, use `seedPlayer`; while it runs, pass
// the same edits to `LocalServer::editPlayer`.

namespace pipwall::server {

using PlayerEdit = std::function<void(Player&)>;

/// Applies the edits to the account's player, who is first created if need be, and returns the user id. Of the
/// options it reads the two folders and the clock. No server may be running on the data folder.
int seedPlayer(const ServerOptions& options, const std::string& account, const std::vector<PlayerEdit>& edits);

/// Named, and at that saved step.
PlayerEdit atTutorialStep(int step);
/// The tutorial is over and the first map cleared, so the talents are open.
PlayerEdit pastTutorial();
/// 0 to 29, counted through all three modes.
PlayerEdit withMapsCleared(int maps);
/// Every mage and every die.
PlayerEdit withLevels(int level);
/// A million gold, 10000 diamonds, 1000 of each book and orb, 20 talent points; no keys.
PlayerEdit rich();
/// For example `given({.items = {{303001, 10}}, .equips = {704001}})`.
PlayerEdit given(Reward reward);
PlayerEdit withMail(std::string title, Reward reward = {});

} // namespace pipwall::server
