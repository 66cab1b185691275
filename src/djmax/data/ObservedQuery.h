#pragma once

#include "djmax/data/AppDatabase.h"
#include "djmax/data/InvalidationTracker.h"

#include "core/async/Channel.h"
#include "core/async/ConflatedCalls.h"
#include "core/async/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace djmax {

class SqliteConnection;

/// A query whose result is read again after every committed change of the tables it reads. Cold:
/// nothing runs until someone collects.
template <class T> class ObservedQuery {
public:
    using Query = std::function<T(SqliteConnection&)>;

    /// One collection: the query's result at once, then again after each commit that changed the
    /// observed tables. Changes committed while a result is pending merge into one new run, which
    /// reads the latest rows. Ends when destroyed.
    class Collector {
    public:
        /// Waits (cancellably, never on Main) for the first result or the next change, then runs the
        /// query on the caller's thread and returns the complete result.
        T receive()
        {
            signal_->receive();
            return run();
        }

        /// The query's result when a first run or a change is pending; none otherwise.
        std::optional<T> tryReceive()
        {
            if (!signal_->tryReceive()) {
                return std::nullopt;
            }
            return run();
        }

    private:
        friend class ObservedQuery;

        Collector(AppDatabase& database, InvalidationTracker::Tables tables, Query query)
            : database_(&database)
            , query_(std::move(query))
            , signal_(std::make_shared<core::Channel<std::monostate>>(1))
        {
            // Observe before the first run, so that no commit can slip in between.
            registration_ = database.invalidationTracker().observe(
                tables, [signal = signal_] { signal->trySend(std::monostate {}); });
            signal_->trySend(std::monostate {});
        }

        T run()
        {
            return database_->read([this](SqliteConnection& connection) { return query_(connection); });
        }

        AppDatabase* database_;
        Query query_;
        // Room for one pending run: a full channel already promises a run with the latest rows.
        std::shared_ptr<core::Channel<std::monostate>> signal_;
        core::Subscription registration_;
    };

    ObservedQuery(AppDatabase& database, InvalidationTracker::Tables tables, Query query)
        : database_(&database)
        , tables_(tables)
        , query_(std::move(query))
    {
    }

    [[nodiscard]] Collector collect() const { return Collector(*database_, tables_, query_); }

    /// Calls `onResult` on `dispatcher` with the query's result, then again after each commit that
    /// changed the observed tables; the query runs in the call, so changes committed before a call
    /// merge into it. Calls never overlap and end with the subscription; no thread waits in between.
    /// `dispatcher` must queue what is posted to it; the database must outlive the subscription.
    [[nodiscard]] core::Subscription subscribe(
        core::Dispatcher& dispatcher, std::function<void(const T&)> onResult) const
    {
        auto calls = core::ConflatedCalls::create(
            dispatcher, [database = database_, query = query_, onResult = std::move(onResult)] {
                onResult(database->read([&](SqliteConnection& connection) { return query(connection); }));
            });
        // Observe before the first run, so that no commit can slip in between.
        auto registration = std::make_shared<core::Subscription>(
            database_->invalidationTracker().observe(tables_, [weak = std::weak_ptr<core::ConflatedCalls>(calls)] {
                if (const auto live = weak.lock()) {
                    live->signal();
                }
            }));
        calls->signal();
        return core::Subscription([calls, registration] {
            registration->cancel();
            calls->stop();
        });
    }

private:
    AppDatabase* database_;
    InvalidationTracker::Tables tables_;
    Query query_;
};

} // namespace djmax
