/*
 * Turns an SQLite result into a DatabaseError, with or without a connection.
 */
#include "djmax/data/DatabaseError.h"

#include "core/DecimalText.h"

#include <sqlite3.h>

namespace djmax {

DatabaseError sqliteFailure(sqlite3* database, int code)
{
    // sqlite3_errmsg describes the connection's latest call, so build the failure before making
    // another one.
    std::string message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    const int extended = database != nullptr ? sqlite3_extended_errcode(database) : code;
    message += " (SQLite code " + core::decimalText(extended) + ")";
    return DatabaseError(message, code);
}

} // namespace djmax
