/*
 * Wraps one SQLite handle: it opens the database, runs statements, reads single values and reports
 * table changes. queryInteger and queryText are built on prepare, which returns a SqliteStatement
 * working on this handle, so statements should be gone before the connection is. Failed SQLite
 * calls surface as DatabaseError.
 */
#include "djmax/data/SqliteConnection.h"

#include "djmax/data/DatabaseError.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

namespace djmax {

namespace {

// SQLite calls this in the middle of a statement that changes rows, so the handler must not
// prepare or step statements on the same connection. Changes in "temp" or attached databases are
// dropped.
void reportChange(void* context, int /*operation*/, const char* database, const char* table, sqlite3_int64 /*rowId*/)
{
    const auto& handler = *static_cast<const SqliteConnection::ChangeHandler*>(context);
    if (std::string_view(database) == "main") {
        handler(table);
    }
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& path, Access access)
{
    // Each connection is used by one thread at a time, so SQLite's own per-connection mutex is not needed.
    const int flags = SQLITE_OPEN_NOMUTEX
        | (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int code = sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, and the message lives in it, so the error
        // is built before the handle is closed. Closing has to happen here because the destructor
        // does not run when a constructor throws.
        const DatabaseError error("Cannot open database " + path + ": " + sqliteFailure(handle_, code).message(), code);
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw error;
    }
    // Later failures then carry the finer codes, such as SQLITE_CONSTRAINT_UNIQUE (2067) in place
    // of plain SQLITE_CONSTRAINT (19).
    sqlite3_extended_result_codes(handle_, 1);
}

SqliteConnection::~SqliteConnection()
{
    // The hook points at onChange_, which dies with this object, while a leftover statement can
    // keep the SQLite handle alive for longer.
    sqlite3_update_hook(handle_, nullptr, nullptr);
    // Every statement is finalized by its owner first; v2 still closes cleanly if one is not.
    sqlite3_close_v2(handle_);
}

void SqliteConnection::execute(std::string_view sql)
{
    // sqlite3_exec needs a terminated text.
    const std::string text(sql);
    char* message = nullptr;
    const int code = sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &message);
    // The error is built from the handle, so this separate copy of the message can go at once; it
    // is null on success, which sqlite3_free accepts.
    sqlite3_free(message);
    if (code != SQLITE_OK) {
        throw failure(code);
    }
}

SqliteStatement SqliteConnection::prepare(std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw DatabaseError("Statement too long", SQLITE_TOOBIG);
    }
    // The length is passed because a string_view need not be terminated. SQLite compiles the first
    // statement and ignores the rest: "SELECT 1; SELECT 2" yields the first.
    const int code = sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw failure(code);
    }
    // Blank text or a lone comment compiles with SQLITE_OK but gives no statement.
    if (statement == nullptr) {
        throw DatabaseError("Empty statement: " + std::string(sql), SQLITE_MISUSE);
    }
    return SqliteStatement(handle_, statement);
}

std::optional<std::int64_t> SqliteConnection::queryInteger(std::string_view sql)
{
    SqliteStatement statement = prepare(sql);
    // No row and a NULL in the first column give the same answer: max() over an empty table
    // returns one row holding NULL, hence nullopt.
    if (!statement.step() || statement.isNull(0)) {
        return std::nullopt;
    }
    return statement.integer(0);
}

std::optional<std::string> SqliteConnection::queryText(std::string_view sql)
{
    SqliteStatement statement = prepare(sql);
    if (!statement.step() || statement.isNull(0)) {
        return std::nullopt;
    }
    return statement.text(0);
}

bool SqliteConnection::inTransaction() const
{
    // SQLite switches autocommit off at BEGIN and on again at COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(handle_) == 0;
}

void SqliteConnection::onChange(ChangeHandler handler)
{
    onChange_ = std::move(handler);
    if (onChange_) {
        // The hook is given the member's address, not the parameter's, so it stays valid after
        // this call for as long as the connection object stays in place.
        sqlite3_update_hook(handle_, reportChange, &onChange_);
    } else {
        sqlite3_update_hook(handle_, nullptr, nullptr);
    }
}

DatabaseError SqliteConnection::failure(int code) const
{
    return sqliteFailure(handle_, code);
}

} // namespace djmax
