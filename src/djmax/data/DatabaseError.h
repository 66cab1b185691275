#pragma once

#include "core/Failure.h"

#include <string>

struct sqlite3;

namespace djmax {

/// A failure of the local database: an SQLite error, a file that is not this app's database, or a
/// database used after it was closed. `code` is SQLite's extended result code, 0 when SQLite
/// reported nothing.
class DatabaseError : public core::Failure {
public:
    explicit DatabaseError(const std::string& message, int code = 0)
        : Failure(message)
        , code_(code)
    {
    }

    [[nodiscard]] int code() const { return code_; }

private:
    int code_;
};

/// The failure for result `code` of a call on `database`, with SQLite's message and extended code.
[[nodiscard]] DatabaseError sqliteFailure(sqlite3* database, int code);

} // namespace djmax
