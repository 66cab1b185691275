#pragma once

#include "djmax/data/SqliteStatement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace djmax {

class DatabaseError;

/// One SQLite connection over the C API, closed on destruction. It belongs to one thread at a time.
class SqliteConnection {
public:
    enum class Access {
        ReadWrite, ///< creates the file when missing
        ReadOnly,
    };

    /// Called with the name of a table of the main database whose row was inserted, updated or deleted.
    using ChangeHandler = std::function<void(std::string_view table)>;

    /// Opens `path`. Throws DatabaseError.
    SqliteConnection(const std::string& path, Access access);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Runs one or more statements that return no rows. Throws DatabaseError.
    void execute(std::string_view sql);

    /// Prepares one statement. Throws DatabaseError.
    [[nodiscard]] SqliteStatement prepare(std::string_view sql);

    /// The first column of the first row of `sql` as an integer; none when it gives no row or NULL.
    [[nodiscard]] std::optional<std::int64_t> queryInteger(std::string_view sql);

    /// The first column of the first row of `sql` as text; none when it gives no row or NULL.
    [[nodiscard]] std::optional<std::string> queryText(std::string_view sql);

    /// True while a transaction is open on this connection.
    [[nodiscard]] bool inTransaction() const;

    /// Reports every row change made through this connection to `handler` (none stops reporting).
    void onChange(ChangeHandler handler);

    /// The failure for result `code` with this connection's latest message.
    [[nodiscard]] DatabaseError failure(int code) const;

private:
    sqlite3* handle_ = nullptr;
    ChangeHandler onChange_;
};

} // namespace djmax
