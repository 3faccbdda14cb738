#pragma once

#include "server/commands/Request.h"

#include <span>

namespace pipwall::server {

/// Reads the request's arguments, changes the player and writes the reply; or throws a Refusal.
using Handler = void (*)(Request&);

struct Command {
    std::string_view name;
    Handler handler;
};

/// The commands of a player who is logged in, by subject. Each list stands at the end of the file of its name.
std::span<const Command> achievementCommands();
std::span<const Command> battleCommands();
std::span<const Command> equipmentCommands();
std::span<const Command> giftCommands();
std::span<const Command> growthCommands();
std::span<const Command> mailCommands();
std::span<const Command> nameCommands();
std::span<const Command> shopCommands();

/// Null for a command that is not served.
Handler findHandler(std::string_view name);

} // namespace pipwall::server
