#pragma once

#include "djmax/data/InvalidationTracker.h"
#include "djmax/data/WriteTransaction.h"

#include "core/async/FairMutex.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace djmax {

class AppDao;
class SqliteConnection;

/// The DJMAX database of one data space: snapshots, history, favourites and recommendation events.
///
/// The file is opened by the first operation, not here; an open that fails (unknown schema version,
/// foreign identity, tables that do not validate) fails that operation and leaves the file as it
/// was, and the next operation tries again. There is one writer connection, so writes are
/// serialised; reads run on read-only connections at the same time and see the last committed state,
/// except on a thread inside a write transaction, where they see that transaction's changes.
///
/// Every operation blocks its caller and may be cancelled through the caller's job; none may run on
/// Main. Operations on a closed database fail with DatabaseError.
class AppDatabase {
public:
    /// Names the database file; touches nothing on disk.
    explicit AppDatabase(std::string path);
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

    /// The access object of this database, made on the first call; the same object afterwards.
    [[nodiscard]] AppDao& dao();

    [[nodiscard]] InvalidationTracker& invalidationTracker() { return tracker_; }

    /// Closes the idle connections at once and each busy one when its operation ends; never waits,
    /// so any thread may call it.
    void close();

    /// Runs `body(SqliteConnection&)` on a connection that reads the last committed state, or on the
    /// writer when this thread runs a write transaction of this database, and returns its result.
    template <class Body> decltype(auto) read(Body&& body)
    {
        if (SqliteConnection* writer = transactionConnection()) {
            return body(*writer);
        }
        const ReaderLease lease(*this);
        return body(lease.connection());
    }

    /// Runs `body(SqliteConnection&)` in a write transaction of its own, or as a savepoint of the
    /// transaction this thread already runs.
    template <class Body> void write(Body&& body)
    {
        WriteTransaction transaction(*this);
        body(transaction.connection());
        transaction.commit();
    }

private:
    friend class WriteTransaction;

    /// A read-only connection borrowed for one read.
    class ReaderLease {
    public:
        explicit ReaderLease(AppDatabase& database);
        ~ReaderLease();
        ReaderLease(const ReaderLease&) = delete;
        ReaderLease& operator=(const ReaderLease&) = delete;

        [[nodiscard]] SqliteConnection& connection() const { return *connection_; }

    private:
        AppDatabase& database_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    /// Opens the file and the writer connection unless done already.
    void ensureOpen();
    [[nodiscard]] SqliteConnection* transactionConnection();
    [[nodiscard]] std::unique_ptr<SqliteConnection> takeReader();
    void returnReader(std::unique_ptr<SqliteConnection> reader);
    /// Called by the outermost write transaction that holds the writer lock.
    [[nodiscard]] SqliteConnection& beginWriting();
    /// Ends the writer's ownership; a writer whose state is unknown is closed and reopened later.
    void endWriting(bool discardConnection);

    const std::string path_;
    InvalidationTracker tracker_;

    core::FairMutex writerLock_;
    std::atomic<std::thread::id> writerOwner_ {};
    // Touched only by the thread that owns the writer.
    int savepointDepth_ = 0;
    InvalidationTracker::Tables pendingChanges_ = 0;

    std::mutex stateMutex_;
    bool opened_ = false;
    bool closed_ = false;
    std::unique_ptr<SqliteConnection> writer_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;

    std::once_flag daoOnce_;
    std::unique_ptr<AppDao> dao_;
};

} // namespace djmax
