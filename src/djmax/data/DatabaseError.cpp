#include "djmax/data/DatabaseError.h"

#include <sqlite3.h>

#include <charconv>

namespace djmax {

DatabaseError sqliteFailure(sqlite3* database, int code)
{
    std::string message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    const int extended = database != nullptr ? sqlite3_extended_errcode(database) : code;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, extended).ptr;
    message += " (SQLite code ";
    message.append(digits, end);
    message += ')';
    return DatabaseError(message, code);
}

} // namespace djmax
