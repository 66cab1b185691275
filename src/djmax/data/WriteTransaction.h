#pragma once

#include "djmax/data/InvalidationTracker.h"

namespace djmax {

class AppDatabase;
class SqliteConnection;

/// One write transaction on a database's single writer connection, bound to the calling thread.
///
/// The outermost one waits (cancellably) for the writer connection and begins an immediate
/// transaction; one made on a thread that already runs a write transaction of the same database
/// becomes a savepoint inside it. Destroying it before commit() rolls back everything written
/// through it, so leaving its scope by any exception, cancellation included, stores nothing. After
/// the outermost commit the invalidation tracker learns which entity tables changed.
class WriteTransaction {
public:
    /// Throws Cancelled while waiting, DatabaseError when the database cannot be opened or is closed.
    explicit WriteTransaction(AppDatabase& database);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    /// The writer connection; statements run through it belong to this transaction.
    [[nodiscard]] SqliteConnection& connection() { return *connection_; }

    /// Makes the changes part of the enclosing transaction, or stores them when this is the outermost
    /// one. Throws DatabaseError; the transaction is then rolled back on destruction.
    void commit();

private:
    void rollback() noexcept;

    AppDatabase& database_;
    SqliteConnection* connection_ = nullptr;
    /// 0 for the outermost transaction, else the savepoint's nesting level.
    int depth_ = 0;
    InvalidationTracker::Tables changesBefore_ = 0;
    bool finished_ = false;
};

} // namespace djmax
