#pragma once

#include "play_support/PlayTest.h"

namespace pipwall {

/// One thing to do on a route: a tap on a picture or a node, or anything else.
struct Move {
    Move(const char* image) : Move(byImage(image)) {}
    Move(const NodeQuery& query);
    Move(void (*action)(GameDriver&)) : make(action) {}

    std::function<void(GameDriver&)> make;
};

/// The way from the home screen to a request or to a screen, for a player who is `wellEquipped`.
struct Route {
    std::string goal; ///< a command, or the class of a screen
    std::vector<Move> moves;
    server::PlayerEdit edit = [](server::Player&) {}; ///< what else it takes

    void follow(GameDriver& game) const;
};

void PrintTo(const Route& route, std::ostream* out);

/// Past the tutorial, with something to do on every page.
server::PlayerEdit wellEquipped();

/// To each request that the game sends once it is home.
std::vector<Route> routesToRequests();
/// To each screen and popup that can be reached from there.
std::vector<Route> routesToScreens();

} // namespace pipwall
