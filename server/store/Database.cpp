/*
 * Runs SQL on one SQLite connection and turns failing status codes into StoreError. Each call of
 * `run` prepares, binds, steps and finalizes its own statement, so nothing but the connection
 * lives on between calls.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

namespace pipwall::server {

namespace {

int bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter)
{
    if (const auto* text = std::get_if<std::string_view>(&parameter))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

std::string firstColumn(sqlite3_stmt* statement)
{
    // The text is fetched before its size, since fetching may convert the value and change its
    // length. A NULL column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? std::string(text, sqlite3_column_bytes(statement, 0)) : std::string();
}

} // namespace

Database::Database(const std::string& path, Mode mode) : _handle(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails. Storing it before the check lets
    // `check` read its message and lets the member close it.
    _handle.reset(handle);
    check(status);
    setCheckpointOnClose(false);
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    // Finalizes on every way out, including a throw from `bind` or `step`.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters)
        check(bind(statement, ++index, parameter));

    std::optional<std::string> result;
    int status;
    // Later rows are stepped over, not skipped, because the statement has to reach its end to take
    // full effect.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!result)
            result = firstColumn(statement);
    }
    check(status);
    return result;
}

void Database::setCheckpointOnClose(bool on)
{
    // The SQLite option is the negative one, "no checkpoint on close", hence the swapped values.
    check(sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr));
}

void Database::check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw StoreError(sqlite3_errmsg(_handle.get()));
}

} // namespace pipwall::server
