/*
 * Turns the JSON text of a server list into typed items, in the order of the list. Each entry is
 * checked in full before it is read, so a bad one costs only itself and not the whole list.
 */
#include "framework/net/ServerList.h"

#include "framework/core/ZrData.h"

namespace pipwall {
namespace {

ZrServerState stateNamed(const std::string& status)
{
    static const std::map<std::string, ZrServerState> states = {
        {"hot", SERVER_STATE_HOT},
        {"new", SERVER_STATE_NEW},
        {"maintain", SERVER_STATE_MAINTAIN},
        {"closebeta", SERVER_STATE_CLOSE_BETA},
        {"openbeta", SERVER_STATE_OPEN_BETA},
    };
    const auto state = states.find(status);
    // A status that is not in the table still yields a usable server in the normal state.
    return state != states.end() ? state->second : SERVER_STATE_NORMAL;
}

bool isWellFormed(const ZrData& entry)
{
    // `readServer` relies on these checks. The message must be present as text even for a server
    // that is not in maintenance.
    return entry["id"].isText() && entry["name"].isText() && entry["status"].isText() && entry["host"].isText() &&
           entry["port"].isNumber() && entry["no"].isNumber() && entry["message"].isText();
}

ZrServerItem readServer(const ZrData& entry)
{
    return {.id = entry["id"].asText(),
            .name = entry["name"].asText(),
            .host = entry["host"].asText(),
            .port = entry["port"].asInt(),
            .no = entry["no"].asInt(),
            .state = stateNamed(entry["status"].asText()),
            .message = entry["message"].asText()};
}

} // namespace

std::optional<std::vector<ZrServerItem>> parseServerList(const std::string& text)
{
    const std::optional<ZrData> list = zr_json_load(text);
    if (!list || !list->isArray())
        return std::nullopt;
    std::vector<ZrServerItem> servers;
    for (const ZrData& entry : list->asArray()) {
        // "hidden" must be caught here, since `stateNamed` would turn it into the normal state.
        if (isWellFormed(entry) && entry["status"].asText() != "hidden")
            servers.push_back(readServer(entry));
    }
    return servers;
}

} // namespace pipwall
