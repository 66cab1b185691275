#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace djmax {

/// One prepared SQLite statement, finalized on destruction. Parameters are bound by position from 1;
/// result columns are found by name.
class SqliteStatement {
public:
    /// Takes ownership of `statement`, prepared on `database`.
    SqliteStatement(sqlite3* database, sqlite3_stmt* statement);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int index, std::int64_t value);
    void bind(int index, std::int32_t value) { bind(index, static_cast<std::int64_t>(value)); }
    /// Booleans are stored as the integers 1 and 0.
    void bind(int index, bool value) { bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    void bind(int index, double value);
    void bind(int index, std::string_view text);
    void bind(int index, const std::string& text) { bind(index, std::string_view(text)); }
    void bind(int index, const char* text) = delete;
    /// Binds `text` without a copy of it: it must stay as it is until the statement is reset.
    void bindUncopied(int index, std::string_view text);
    void bindNull(int index);
    /// None binds NULL.
    template <class T> void bind(int index, const std::optional<T>& value)
    {
        if (value) {
            bind(index, *value);
        } else {
            bindNull(index);
        }
    }

    /// Runs the statement to its next row: true when a row is there to read, false when it is done.
    /// Throws DatabaseError.
    bool step();

    /// Makes the statement ready to run again and clears its bindings.
    void reset();

    /// The position of the result column `name`. Throws InvalidArgument
    /// ("Column '<name>' does not exist. Available columns: [<names>]") when there is none.
    [[nodiscard]] int columnIndex(std::string_view name) const;

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    /// The column's text; NULL reads as empty.
    [[nodiscard]] std::string text(int column) const;

private:
    sqlite3* database_;
    sqlite3_stmt* statement_;
};

} // namespace djmax
