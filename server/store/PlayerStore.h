#pragma once

#include "server/player/Player.h"
#include "server/store/DataFolder.h"
#include "server/store/Database.h"

namespace pipwall::server {

/// Every player, one row each. A write is one transaction, on the disk when the call returns. Throws StoreError.
class PlayerStore {
public:
    /// Refuses a folder that is in use, and a database that is damaged or of another schema, which it leaves untouched.
    explicit PlayerStore(const std::string& folder);

    std::optional<int> idOfAccount(std::string_view account);
    std::optional<int> idOfName(std::string_view name);
    std::optional<Player> load(int id);

    /// Stores a new player and gives it its id.
    void add(std::string_view account, Player& player);
    void save(const Player& player);

private:
    DataFolder _folder;
    Database _database;
};

} // namespace pipwall::server
