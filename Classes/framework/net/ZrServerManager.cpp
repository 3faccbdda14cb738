/*
 * Fetches the server list, picks one server at random and keeps the player's choices in
 * UserDefaults. A good reply fills the list and the selection before the caller hears of it. The
 * selection is a copy, so it does not depend on the list's storage. Recent ids are filtered
 * against the current list when saved, so that needs a fetched list.
 */
#include "framework/net/ZrServerManager.h"

#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrHttp.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr int MAX_SAVED_SERVERS = 10;
constexpr char SAVED_ID_SEPARATOR[] = "|";

void store(const char* key, const std::string& value)
{
    UserDefaults::shared().setString(key, value);
    UserDefaults::shared().flush();
}

} // namespace

ZrServerManager* ZrServerManager::shared()
{
    return &immortal<ZrServerManager>();
}

void ZrServerManager::startUpdate(ResultCallback onResult)
{
    _servers.clear();
    _selected.reset();
    // A second `startUpdate` raises the number, so the first reply no longer matches and its
    // callback is never called.
    const auto onReply = [this, onResult, fetch = ++_fetchNumber](ZrHttpStatus status, const std::string& body) {
        if (fetch == _fetchNumber)
            onResult(_onUpdateServerList(status, body));
    };
    ZrHttp::shared()->http({.url = _httpBase + "serverList", .onResult = onReply});
}

ServerListResult ZrServerManager::_onUpdateServerList(ZrHttpStatus status, const std::string& body)
{
    auto servers = parseServerList(body);
    if (status != HTTP_STATUS_OK || !servers)
        return SERVER_LIST_FAILED;
    _servers = std::move(*servers);
    selectServer(getDefaultSelectedServer());
    return SERVER_LIST_OK;
}

bool ZrServerManager::isHaveId(const std::string& id) const
{
    return std::ranges::find(_servers, id, &ZrServerItem::id) != _servers.end();
}

const ZrServerItem* ZrServerManager::getDefaultSelectedServer() const
{
    // The pointer leads into `_servers` and is valid only until the list is cleared or replaced.
    return _servers.empty() ? nullptr : &_servers[Random::next() % _servers.size()];
}

void ZrServerManager::selectServer(const ZrServerItem* server)
{
    _selected = server ? std::optional(*server) : std::nullopt;
}

void ZrServerManager::saveLastSelectedServer() const
{
    if (_selected)
        store(SELECTED_SERVER_KEY, _selected->id);
}

std::string ZrServerManager::getSaveServerIDs() const
{
    return UserDefaults::shared().getString(SAVE_SERVER_IDS);
}

void ZrServerManager::saveServerIDs() const
{
    if (!_selected)
        return;
    // The selected id is skipped in the loop and appended at the end, so it appears once: with "b"
    // selected and all still listed, "|a|b|c" becomes "|a|c|b". At most nine others pass, because
    // the tenth raises `kept` to 10; the selected one makes ten.
    std::string ids;
    int kept = 0;
    for (const std::string& id : ZrSplit(getSaveServerIDs(), SAVED_ID_SEPARATOR)) {
        if (id != _selected->id && isHaveId(id) && ++kept < MAX_SAVED_SERVERS)
            ids += SAVED_ID_SEPARATOR + id;
    }
    store(SAVE_SERVER_IDS, ids + SAVED_ID_SEPARATOR + _selected->id);
}

} // namespace pipwall
