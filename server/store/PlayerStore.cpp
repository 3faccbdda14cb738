/*
 * Keeps players in an SQLite file, one row each, with the account and name as columns to search by
 * and the rest as a JSON document. Construction opens the file, first creating it if it is absent,
 * and checks it before changing any lasting setting. Lookups turn an account or a name into an id,
 * and load() takes that id. Both add() and save() write the name column together with the
 * document, so the two stay in step.
 */
#include "server/store/PlayerStore.h"

#include "server/store/PlayerJson.h"

#include <filesystem>

namespace pipwall::server {

namespace {

const std::string DATABASE_FILE = "players.db";
const std::string SCHEMA_VERSION = "1";

// Built under another name, so that a file under the real one is never half made: if it is empty, it is damaged.
void createDatabase(const DataFolder& folder)
{
    const std::string draft = DATABASE_FILE + ".new";
    // A draft left by an interrupted creation has to go, since CREATE TABLE fails on a table that
    // exists. Without such a file this does nothing.
    std::filesystem::remove(folder.pathOf(draft));
    {
        Database database(folder.pathOf(draft), Database::Mode::Create);
        // A rollback journal would only help to recover a half-made draft, and the next attempt
        // deletes that anyway.
        database.run("PRAGMA journal_mode = OFF");
        database.run("BEGIN");
        database.run("CREATE TABLE players (id INTEGER PRIMARY KEY, account TEXT NOT NULL UNIQUE, name TEXT UNIQUE,"
                     " state TEXT NOT NULL)");
        database.run(("PRAGMA user_version = " + SCHEMA_VERSION).c_str());
        database.run("COMMIT");
    }
    folder.rename(draft, DATABASE_FILE);
}

void verify(Database& database)
{
    // SQLite answers "ok" or a description of the trouble, and an empty result counts as damage
    // too.
    if (database.run("PRAGMA quick_check") != "ok")
        throw StoreError("it is damaged");
    // SQLite reports 0 for a file whose version was never set, so an empty database is refused
    // here as well.
    const std::string version = database.run("PRAGMA user_version").value_or("");
    if (version != SCHEMA_VERSION)
        throw StoreError("its schema version is " + version + ", not " + SCHEMA_VERSION);
}

Database openDatabase(const DataFolder& folder)
{
    const std::string path = folder.pathOf(DATABASE_FILE);
    try {
        if (!std::filesystem::exists(path))
            createDatabase(folder);
        Database database(path, Database::Mode::Existing);
        database.run("PRAGMA locking_mode = EXCLUSIVE");
        // Has to come before the switch to WAL, which is recorded in the file itself: a refused
        // database must stay unchanged.
        verify(database);
        database.run("PRAGMA journal_mode = WAL");
        // In WAL mode this syncs the log at each commit; NORMAL could lose the latest commits in a
        // power cut.
        database.run("PRAGMA synchronous = FULL");
        database.setCheckpointOnClose(true);
        return database;
    } catch (const StoreError& error) {
        throw StoreError("cannot use the database " + path + " (" + error.what() + "); it was left as it is");
    }
}

std::optional<int> asId(const std::optional<std::string>& column)
{
    return column ? std::optional(std::stoi(*column)) : std::nullopt;
}

} // namespace

// The folder is declared before the database, so it is ready when openDatabase() needs it and is
// destroyed after it.
PlayerStore::PlayerStore(const std::string& folder) : _folder(folder), _database(openDatabase(_folder)) {}

std::optional<int> PlayerStore::idOfAccount(std::string_view account)
{
    return asId(_database.run("SELECT id FROM players WHERE account = ?", {account}));
}

std::optional<int> PlayerStore::idOfName(std::string_view name)
{
    // An unnamed player has NULL here, which equals nothing, so an empty name finds nobody.
    return asId(_database.run("SELECT id FROM players WHERE name = ?", {name}));
}

std::optional<Player> PlayerStore::load(int id)
{
    const auto state = _database.run("SELECT state FROM players WHERE id = ?", {id});
    if (!state)
        return std::nullopt;
    try {
        Player player = playerFromJson(*state);
        // The document leaves the id out, so it comes from the row's key.
        player.id = id;
        return player;
    } catch (const std::exception& error) {
        throw StoreError("the record of player " + std::to_string(id) + " is damaged: " + error.what());
    }
}

void PlayerStore::add(std::string_view account, Player& player)
{
    // NULLIF stores an empty name as NULL. UNIQUE lets NULL repeat, so many players can be unnamed
    // at once, while two empty strings would clash.
    const char* sql = "INSERT INTO players (account, name, state) VALUES (?, NULLIF(?, ''), ?) RETURNING id";
    player.id = asId(_database.run(sql, {account, player.name, playerToJson(player)})).value();
}

void PlayerStore::save(const Player& player)
{
    _database.run("UPDATE players SET name = NULLIF(?, ''), state = ? WHERE id = ?",
                  {player.name, playerToJson(player), player.id});
}

} // namespace pipwall::server
