/*
 * Opens the database on first use and hands out its connections: one writer, used under
 * writerLock_, and a pool of idle readers under stateMutex_. A read borrows a reader through
 * ReaderLease, or uses the writer when writerOwner_ names the calling thread. A write transaction
 * calls beginWriting while it holds writerLock_, and endWriting gives that lock back. Once closed_
 * is set, connections in use are dropped as they are returned.
 */
#include "djmax/data/AppDatabase.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppSchema.h"
#include "djmax/data/DatabaseError.h"
#include "djmax/data/SqliteConnection.h"

#include "core/async/CancellableWait.h"
#include "core/async/CurrentJob.h"

#include <utility>

namespace djmax {

namespace {

// Readers kept open between reads; more may exist while many threads read at once.
constexpr std::size_t kIdleReaders = 4;

DatabaseError closedFailure(const std::string& path)
{
    return DatabaseError("The database " + path + " is closed");
}

// Sorting payloads of many kilobytes (history by query time) in memory instead of temporary files
// makes reading a space's whole history several times faster.
void sortInMemory(SqliteConnection& connection)
{
    connection.execute("PRAGMA temp_store = MEMORY");
}

} // namespace

AppDatabase::AppDatabase(std::string path)
    : path_(std::move(path))
{
}

AppDatabase::~AppDatabase()
{
    close();
}

AppDao& AppDatabase::dao()
{
    std::call_once(daoOnce_, [this] { dao_ = std::make_unique<AppDao>(*this); });
    return *dao_;
}

void AppDatabase::close()
{
    // Declared outside the locked blocks, so that the connections are destroyed after both locks
    // are released.
    std::vector<std::unique_ptr<SqliteConnection>> closing;
    {
        std::lock_guard lock(stateMutex_);
        closed_ = true;
        closing = std::move(idleReaders_);
    }
    // A writer in use is closed by its transaction's end instead.
    if (writerLock_.tryLock()) {
        {
            std::lock_guard lock(stateMutex_);
            closing.push_back(std::move(writer_));
        }
        writerLock_.unlock();
    }
}

void AppDatabase::ensureOpen()
{
    std::lock_guard lock(stateMutex_);
    if (closed_) {
        throw closedFailure(path_);
    }
    if (opened_) {
        return;
    }
    // Kept local until the schema is accepted: an exception leaves opened_ false, and the next
    // operation starts over.
    auto writer = std::make_unique<SqliteConnection>(path_, SqliteConnection::Access::ReadWrite);
    openAppSchema(*writer);
    sortInMemory(*writer);
    writer->onChange([this](std::string_view table) {
        if (const auto bit = InvalidationTracker::tableBit(table)) {
            pendingChanges_ |= *bit;
        }
    });
    writer_ = std::move(writer);
    opened_ = true;
}

SqliteConnection* AppDatabase::transactionConnection()
{
    // writer_ is read without stateMutex_ below, as only the owning thread gets past this check.
    if (writerOwner_.load() != std::this_thread::get_id()) {
        return nullptr;
    }
    return writer_.get();
}

std::unique_ptr<SqliteConnection> AppDatabase::takeReader()
{
    ensureOpen();
    {
        std::lock_guard lock(stateMutex_);
        // close may have run since ensureOpen released the mutex.
        if (closed_) {
            throw closedFailure(path_);
        }
        if (!idleReaders_.empty()) {
            std::unique_ptr<SqliteConnection> reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<SqliteConnection>(path_, SqliteConnection::Access::ReadOnly);
    reader->execute("PRAGMA busy_timeout = 3000");
    // Payloads run to hundreds of kilobytes: mapped pages spare a read call per page.
    reader->execute("PRAGMA mmap_size = 268435456");
    sortInMemory(*reader);
    return reader;
}

void AppDatabase::returnReader(std::unique_ptr<SqliteConnection> reader)
{
    std::lock_guard lock(stateMutex_);
    // A reader that is not kept, such as a fifth idle one, is closed when the parameter is
    // destroyed.
    if (!closed_ && idleReaders_.size() < kIdleReaders) {
        idleReaders_.push_back(std::move(reader));
    }
}

SqliteConnection& AppDatabase::beginWriting()
{
    ensureOpen();
    savepointDepth_ = 0;
    pendingChanges_ = 0;
    // Set after ensureOpen, which may throw, so that a failed open leaves no owner behind.
    writerOwner_.store(std::this_thread::get_id());
    return *writer_;
}

void AppDatabase::endWriting(bool discardConnection)
{
    std::unique_ptr<SqliteConnection> closing;
    {
        std::lock_guard lock(stateMutex_);
        if (discardConnection || closed_) {
            closing = std::move(writer_);
            opened_ = false;
        }
    }
    // Cleared before the unlock; afterwards it could erase the id that the next writer has just
    // stored.
    writerOwner_.store(std::thread::id());
    writerLock_.unlock();
}

AppDatabase::ReaderLease::ReaderLease(AppDatabase& database)
    : database_(database)
{
    core::detail::checkNotOnMain();
    core::ensureActive();
    // Taken last: when a check above throws, no reader has been borrowed, and the destructor will
    // not run to return one.
    connection_ = database_.takeReader();
}

AppDatabase::ReaderLease::~ReaderLease()
{
    database_.returnReader(std::move(connection_));
}

} // namespace djmax
