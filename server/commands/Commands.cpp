/*
 * Looks a command up by going through the lists of all subjects in turn and comparing names
 * exactly; if two lists held the same name, the earlier would win.
 */
#include "server/commands/Commands.h"

namespace pipwall::server {

Handler findHandler(std::string_view name)
{
    for (const auto commands : {achievementCommands(), battleCommands(), equipmentCommands(), giftCommands(),
                                growthCommands(), mailCommands(), nameCommands(), shopCommands()}) {
        for (const Command& command : commands) {
            if (command.name == name)
                return command.handler;
        }
    }
    return nullptr;
}

} // namespace pipwall::server
