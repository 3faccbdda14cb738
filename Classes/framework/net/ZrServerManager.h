#pragma once

#include "engine/core/Callback.h"
#include "framework/net/HttpTransfer.h"
#include "framework/net/ServerList.h"

#include <optional>
#include <string>
#include <vector>

namespace pipwall {

enum ServerListResult : int {
    SERVER_LIST_OK = 1, ///< the list may still be empty
    SERVER_LIST_FAILED = 2,
};

inline constexpr char SELECTED_SERVER_KEY[] = "LAST_SELECTED_SERVER";
inline constexpr char SAVE_SERVER_IDS[] = "SAVE_SERVER_IDS";

/// Fetches the list of game servers and holds the one to connect to. Engine thread only.
class ZrServerManager {
public:
    using ResultCallback = Callback<ServerListResult>;

    static ZrServerManager* shared();

    /// The game server's HTTP base, ending in "/".
    void setHttpBase(std::string base) { _httpBase = std::move(base); }

    /// Forgets the list, fetches it anew and selects a server at random. A fetch still under way is abandoned.
    void startUpdate(ResultCallback onResult);

    const std::vector<ZrServerItem>& getServerList() const { return _servers; }
    bool isHaveId(const std::string& id) const;
    /// A random server of the list, or null.
    const ZrServerItem* getDefaultSelectedServer() const;
    /// Null when there is none.
    const ZrServerItem* getSelectedServer() const { return _selected ? &*_selected : nullptr; }
    void selectServer(const ZrServerItem* server);

    void saveLastSelectedServer() const;
    /// The recently used ids, each after a "|", the latest last.
    std::string getSaveServerIDs() const;
    /// Makes the selected server the latest of them and drops those that are no longer listed.
    void saveServerIDs() const;

private:
    ServerListResult _onUpdateServerList(ZrHttpStatus status, const std::string& body);

    std::string _httpBase;
    std::vector<ZrServerItem> _servers;
    std::optional<ZrServerItem> _selected;
    int _fetchNumber = 0;
};

} // namespace pipwall
