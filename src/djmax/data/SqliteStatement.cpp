/*
 * Wraps one prepared statement of the SQLite C API: values go in through the bind calls, step()
 * moves to the next row, the column readers take values from that row, and reset() readies the
 * statement for another run. Failing result codes of binding and stepping become exceptions built
 * from the database handle, which is borrowed and must stay open while the statement is in use.
 * The column readers report no errors and rely on step() having just returned true.
 */
#include "djmax/data/SqliteStatement.h"

#include "djmax/data/DatabaseError.h"

#include <sqlite3.h>

#include <utility>

namespace djmax {

SqliteStatement::SqliteStatement(sqlite3* database, sqlite3_stmt* statement)
    : database_(database)
    , statement_(statement)
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

// The source keeps a null statement, which sqlite3_finalize accepts as a no-op, so only the new
// owner finalizes it.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_)
    , statement_(std::exchange(other.statement_, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Without this test a self-move would finalize the statement it is about to keep.
    if (this != &other) {
        sqlite3_finalize(statement_);
        database_ = other.database_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void SqliteStatement::bind(int index, std::int64_t value)
{
    if (const int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) {
        throw sqliteFailure(database_, code);
    }
}

void SqliteStatement::bind(int index, double value)
{
    if (const int code = sqlite3_bind_double(statement_, index, value); code != SQLITE_OK) {
        throw sqliteFailure(database_, code);
    }
}

void SqliteStatement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so the view may die right
    // after the call.
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) {
        throw sqliteFailure(database_, code);
    }
}

void SqliteStatement::bindUncopied(int index, std::string_view text)
{
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code != SQLITE_OK) {
        throw sqliteFailure(database_, code);
    }
}

void SqliteStatement::bindNull(int index)
{
    if (const int code = sqlite3_bind_null(statement_, index); code != SQLITE_OK) {
        throw sqliteFailure(database_, code);
    }
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    throw sqliteFailure(database_, code);
}

void SqliteStatement::reset()
{
    // reset() repeats the error of the last step, which step() has already thrown.
    sqlite3_reset(statement_);
    // sqlite3_reset keeps bound values, so they are cleared separately; parameters not bound again
    // are NULL in the next run.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnIndex(std::string_view name) const
{
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) {
        // Exact, case-sensitive match; among columns of the same name the first wins.
        if (name == sqlite3_column_name(statement_, i)) {
            return i;
        }
    }
    std::string message = "Column '" + std::string(name) + "' does not exist. Available columns: [";
    for (int i = 0; i < count; ++i) {
        message += i == 0 ? "" : ", ";
        message += sqlite3_column_name(statement_, i);
    }
    message += ']';
    throw core::InvalidArgument(message);
}

bool SqliteStatement::isNull(int column) const
{
    // Ask this before text(): a conversion of the column leaves its type undefined.
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (bytes == nullptr) {
        return {};
    }
    // The length is asked after sqlite3_column_text, which may convert the value to UTF-8 and so
    // change its size; using it also keeps embedded zero bytes.
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

} // namespace djmax
