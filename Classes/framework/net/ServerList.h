#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pipwall {

enum ZrServerState : int {
    SERVER_STATE_NORMAL = 0,
    SERVER_STATE_HOT = 1,
    SERVER_STATE_NEW = 2,
    SERVER_STATE_MAINTAIN = 3,
    SERVER_STATE_CLOSE_BETA = 4,
    SERVER_STATE_OPEN_BETA = 5,
};

struct ZrServerItem {
    std::string id;
    std::string name;
    std::string host;
    int port = 0;
    int no = 0;
    ZrServerState state = SERVER_STATE_NORMAL;
    std::string message; ///< shown instead of connecting, during maintenance
};

/// Leaves out hidden servers and malformed entries. Nothing when the text is no JSON list.
std::optional<std::vector<ZrServerItem>> parseServerList(const std::string& text);

} // namespace pipwall
