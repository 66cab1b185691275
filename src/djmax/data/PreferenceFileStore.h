#pragma once

#include "djmax/data/PreferenceFileError.h"
#include "djmax/data/PreferenceMap.h"

#include "core/async/FairMutex.h"
#include "core/async/Subscription.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace core {
class ConflatedCalls;
class Dispatcher;
} // namespace core

namespace djmax {

/// The key → typed value store of one ".preferences_pb" file: its contents as PreferenceMap snapshots,
/// read on first use, and edits that replace the whole file atomically.
///
/// Edits run one at a time in the order they arrive, each on the contents the one before left; a
/// change function that throws commits nothing. A missing file reads as empty and is created by the
/// first edit that changes something. A file that cannot be read or parsed is never overwritten: it is
/// renamed to "<name>.corrupt" (or "<name>.corrupt-2", … when that is taken), the store goes on from
/// empty contents, and loadFailure() tells what happened. When even the rename fails, the store reads
/// as empty and every edit fails with that failure, so the file is kept as it is.
///
/// Everything that may touch the file blocks its caller and never runs on Main. At most one store may
/// exist per file in a process (sharedSettingsStore keeps it so).
class PreferenceFileStore {
public:
    /// `fileProducer` returns the file's path when the store first touches the file; the path must end
    /// in ".preferences_pb".
    explicit PreferenceFileStore(std::function<std::string()> fileProducer);
    PreferenceFileStore(const PreferenceFileStore&) = delete;
    PreferenceFileStore& operator=(const PreferenceFileStore&) = delete;

    /// One collection of the store's contents: the current contents first, then each committed change.
    /// A collector that falls behind gets only the latest contents. It must not outlive its store.
    class Collector {
    public:
        /// The current contents on the first call (reading the file when nobody has yet), then waits,
        /// cancellably, for the next commit. Never on Main.
        PreferenceMap receive();

        /// The first or a newer snapshot when one is there without waiting; none otherwise. The first
        /// call may read the file.
        std::optional<PreferenceMap> tryReceive();

    private:
        friend class PreferenceFileStore;
        explicit Collector(PreferenceFileStore& store)
            : store_(&store)
        {
        }

        PreferenceFileStore* store_;
        std::optional<std::uint64_t> seen_;
    };

    /// A cold stream of the contents: nothing is read until the collector's first receive.
    [[nodiscard]] Collector collect() { return Collector(*this); }

    /// Calls `onContents` on `dispatcher` with the current contents (the first call reads the file when
    /// nobody has yet) and then after each committed change, conflated: one that falls behind gets only
    /// the latest contents. Calls never overlap and end with the subscription; no thread waits in
    /// between. `dispatcher` must queue what is posted to it; the store must outlive the subscription.
    [[nodiscard]] core::Subscription subscribe(
        core::Dispatcher& dispatcher, std::function<void(const PreferenceMap&)> onContents);

    /// The current contents, reading the file on first use.
    [[nodiscard]] PreferenceMap data();

    /// Applies `change` to a copy of the latest contents and commits the result as a whole: the file is
    /// replaced atomically, then collectors see the new contents. Nothing is written when `change`
    /// throws (the failure goes on) or leaves the contents as they were. Returns the committed contents.
    /// Throws IoError when the file cannot be written, leaving it and the contents unchanged.
    PreferenceMap edit(const std::function<void(PreferenceMap&)>& change);

    /// What went wrong reading the file, when something did.
    [[nodiscard]] std::optional<PreferenceFileError> loadFailure() const;

private:
    /// Makes sure the file has been read once, waiting behind running edits when it has not.
    void ensureLoaded();
    /// Reads the file unless already done; called with editLock_ held.
    void loadLocked();
    /// Moves the unreadable file aside and describes the outcome.
    [[nodiscard]] PreferenceFileError setAside(const std::string& problem);
    void publish(PreferenceMap contents);
    /// Asks every subscriber for a call; outside stateMutex_.
    void wakeSubscribers();

    const std::function<std::string()> fileProducer_;
    std::optional<std::string> path_;
    bool loaded_ = false;

    core::FairMutex editLock_;

    mutable std::mutex stateMutex_;
    std::condition_variable_any changed_;
    PreferenceMap contents_;
    std::uint64_t version_ = 0;
    std::optional<PreferenceFileError> loadFailure_;
    std::vector<std::weak_ptr<core::ConflatedCalls>> subscribers_;
};

} // namespace djmax
