/*
 * Opens a write transaction on construction and rolls it back on destruction unless commit()
 * finished it. If the database already has a transaction connection, the object becomes a
 * savepoint on it, marked by a depth_ above 0; otherwise it takes the writer lock and begins a
 * real transaction. Nested objects share savepointDepth_ and pendingChanges_ in the database, so
 * they must end in the reverse order of their creation.
 */
#include "djmax/data/WriteTransaction.h"

#include "djmax/data/AppDatabase.h"
#include "djmax/data/SqliteConnection.h"

#include "core/DecimalText.h"
#include "core/async/CurrentJob.h"

#include <exception>
#include <string>

namespace djmax {

namespace {

std::string savepointName(int depth)
{
    return "level" + core::decimalText(depth);
}

} // namespace

WriteTransaction::WriteTransaction(AppDatabase& database)
    : database_(database)
{
    core::ensureActive();
    if (SqliteConnection* writer = database_.transactionConnection()) {
        connection_ = writer;
        depth_ = database_.savepointDepth_ + 1;
        connection_->execute("SAVEPOINT " + savepointName(depth_));
        // Raised only once the savepoint exists, since no destructor runs for a constructor that
        // throws. With a depth of 1 before, this one is level2.
        database_.savepointDepth_ = depth_;
        changesBefore_ = database_.pendingChanges_;
        return;
    }
    database_.writerLock_.lock();
    try {
        connection_ = &database_.beginWriting();
        connection_->execute("BEGIN IMMEDIATE TRANSACTION");
    } catch (...) {
        // The destructor will not run after this throw, so the writer is given back here.
        database_.endWriting(false);
        throw;
    }
}

WriteTransaction::~WriteTransaction()
{
    if (!finished_) {
        rollback();
    }
}

void WriteTransaction::commit()
{
    if (depth_ > 0) {
        connection_->execute("RELEASE SAVEPOINT " + savepointName(depth_));
        database_.savepointDepth_ = depth_ - 1;
        finished_ = true;
        return;
    }
    connection_->execute("COMMIT TRANSACTION");
    // Set only after COMMIT succeeds, so a failed one is rolled back by the destructor.
    finished_ = true;
    const InvalidationTracker::Tables changed = database_.pendingChanges_;
    database_.endWriting(false);
    database_.invalidationTracker().committed(changed);
}

void WriteTransaction::rollback() noexcept
{
    if (depth_ > 0) {
        try {
            const std::string name = savepointName(depth_);
            // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE
            // after it.
            connection_->execute("ROLLBACK TO SAVEPOINT " + name);
            connection_->execute("RELEASE SAVEPOINT " + name);
        } catch (const std::exception&) {
            // The enclosing transaction is left to fail or roll back on its own.
        }
        database_.savepointDepth_ = depth_ - 1;
        // Tables changed only inside this savepoint are no longer reported by the outer commit.
        database_.pendingChanges_ = changesBefore_;
        return;
    }
    bool clean = true;
    try {
        // SQLite has already rolled back by itself after some errors.
        if (connection_->inTransaction()) {
            connection_->execute("ROLLBACK TRANSACTION");
        }
    } catch (const std::exception&) {
        // Closing the connection ends the transaction; a new writer is opened for the next write.
        clean = false;
    }
    database_.endWriting(!clean);
}

} // namespace djmax
