#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace pipwall::server {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An open SQLite file. Every failure is a StoreError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    enum class Mode { Existing, Create };

    Database(const std::string& path, Mode mode);

    /// Runs one statement to its end, which commits it, and gives the first column of its first row, if any.
    std::optional<std::string> run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Whether closing folds the write-ahead log into the file. Off at first, so that merely looking changes nothing.
    void setCheckpointOnClose(bool on);

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace pipwall::server
