#pragma once

#include "server/rules/Rules.h"
#include "support/Frames.h"
#include "support/ScratchAssets.h"

namespace pipwall::fuzz {

/// The game server without its sockets. Every conversation finds the same two players: a well-off one, who is logged
/// in already, and one at the start of the tutorial.
class ServerBench {
public:
    ServerBench();

    /// Sound conversations, which between them send every command.
    static std::vector<std::string> scripts();

    /// All that the server says to a stream of requests, the login's reply first, until it would hang up.
    Frames converse(std::string_view requests) const { return converse(requests, _rules); }
    Frames converse(std::string_view requests, const server::Rules& rules) const;

private:
    const server::TempFolder _players = makeScratchFolder();
    server::Rules _rules;
};

} // namespace pipwall::fuzz
