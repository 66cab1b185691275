/*
 * Loads a preference file on first use, serves copies of its contents from memory and writes
 * changed contents back as a whole. editLock_ serialises loading and editing and guards path_ and
 * loaded_, while stateMutex_ is held briefly for the snapshot, version_, the failure and the
 * subscriber list. Where both are needed, editLock_ is taken first. An edit goes through load,
 * copy, change, file write, publish and wake-up, in that order. Collectors and subscriptions
 * compare version_ with the last one they delivered to see whether there is anything new.
 */
#include "djmax/data/PreferenceFileStore.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/PreferenceFileCodec.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/async/CancellableWait.h"
#include "core/async/ConflatedCalls.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace djmax {

namespace {

constexpr std::string_view kFileSuffix = ".preferences_pb";
// How many numbered names are tried for a file kept aside before giving up on keeping it.
constexpr int kKeptNames = 100;

// Attempt 1 gives "x.preferences_pb.corrupt" and attempt 2 gives "x.preferences_pb.corrupt-2".
std::string keptName(const std::string& path, int attempt)
{
    std::string name = path + ".corrupt";
    if (attempt > 1) {
        char digits[16];
        name += '-';
        name.append(digits, std::to_chars(digits, digits + sizeof digits, attempt).ptr);
    }
    return name;
}

} // namespace

PreferenceFileStore::PreferenceFileStore(std::function<std::string()> fileProducer)
    : fileProducer_(std::move(fileProducer))
{
}

PreferenceMap PreferenceFileStore::data()
{
    // Must come before the lock: loading takes stateMutex_ itself, and a std::mutex cannot be
    // locked twice by one thread.
    ensureLoaded();
    std::lock_guard lock(stateMutex_);
    return contents_;
}

PreferenceMap PreferenceFileStore::edit(const std::function<void(PreferenceMap&)>& change)
{
    const core::FairMutex::Guard guard(editLock_);
    loadLocked();
    // loaded_ is still false here when the file could be neither read nor moved aside; writing now
    // would replace it.
    if (!loaded_) {
        throw *loadFailure();
    }
    PreferenceMap current;
    {
        std::lock_guard lock(stateMutex_);
        current = contents_;
    }
    // `change` works on a copy with stateMutex_ released, so readers go on seeing the old contents
    // and an exception leaves them untouched.
    PreferenceMap next = current;
    change(next);
    if (next == current) {
        return next;
    }
    // The file comes before the snapshot: if the write throws, contents_ and version_ still
    // describe the last commit.
    core::AtomicDataFile(*path_).write(core::bytesOf(encodePreferenceFile(next)));
    publish(next);
    wakeSubscribers();
    return next;
}

std::optional<PreferenceFileError> PreferenceFileStore::loadFailure() const
{
    std::lock_guard lock(stateMutex_);
    return loadFailure_;
}

void PreferenceFileStore::ensureLoaded()
{
    {
        std::lock_guard lock(stateMutex_);
        // Tests version_ and not loaded_, which belongs to editLock_. It also counts a failed
        // first load, so readers do not retry a file that stayed in place.
        if (version_ > 0) {
            return;
        }
    }
    const core::FairMutex::Guard guard(editLock_);
    loadLocked();
}

void PreferenceFileStore::loadLocked()
{
    if (loaded_) {
        return;
    }
    if (!path_) {
        std::string path = fileProducer_();
        core::check(path.ends_with(kFileSuffix));
        path_ = std::move(path);
    }
    PreferenceMap contents;
    std::optional<PreferenceFileError> failure;
    try {
        contents = decodePreferenceFile(core::AtomicDataFile(*path_).read());
    } catch (const core::IoError& error) {
        // A missing file is no failure: contents stay empty and loaded_ becomes true below.
        if (!error.notFound()) {
            failure = setAside(std::string(texts::kPreferencesUnreadable));
        }
    } catch (const PreferenceFileError&) {
        failure = setAside(std::string(texts::kPreferencesDamaged));
    }
    // True for a file that was read, was missing or has been moved aside; otherwise the next edit
    // tries the load again.
    loaded_ = !failure || failure->keptAs().has_value();
    std::lock_guard lock(stateMutex_);
    loadFailure_ = std::move(failure);
    // An unreadable file that is still in place reads as empty once; edits keep trying to read it.
    if (loaded_ || version_ == 0) {
        contents_ = std::move(contents);
        // Even empty contents move version_ from 0 to 1, which is how ensureLoaded knows that a
        // first load took place.
        ++version_;
        changed_.notify_all();
    }
}

PreferenceFileError PreferenceFileStore::setAside(const std::string& problem)
{
    for (int attempt = 1; attempt <= kKeptNames; ++attempt) {
        const std::string kept = keptName(*path_, attempt);
        std::error_code error;
        // A name whose existence cannot be determined counts as taken, because a rename may
        // replace a file already there.
        if (std::filesystem::exists(kept, error) || error) {
            continue;
        }
        std::filesystem::rename(*path_, kept, error);
        if (error) {
            break;
        }
        return PreferenceFileError(
            texts::preferencesKeptAs(problem, std::filesystem::path(kept).filename().string()), kept);
    }
    return PreferenceFileError(texts::preferencesNotMoved(problem));
}

core::Subscription PreferenceFileStore::subscribe(
    core::Dispatcher& dispatcher, std::function<void(const PreferenceMap&)> onContents)
{
    // `seen` is touched only by the calls, which never overlap.
    auto calls = core::ConflatedCalls::create(
        dispatcher, [this, seen = std::optional<std::uint64_t>(), onContents = std::move(onContents)]() mutable {
            ensureLoaded();
            PreferenceMap contents;
            {
                std::lock_guard lock(stateMutex_);
                // An empty `seen` differs from any version, so the first call delivers. If a
                // commit arrives before that call, it delivers the newer contents, and a further
                // call at the same version returns here.
                if (seen == version_) {
                    return;
                }
                seen = version_;
                contents = contents_;
            }
            onContents(contents);
        });
    {
        std::lock_guard lock(stateMutex_);
        std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
        // The list keeps a weak pointer; the subscription's stop function holds a strong one, so
        // the list does not keep ended subscriptions alive.
        subscribers_.push_back(calls);
    }
    // Signalled after registration, so that a commit falling between the two steps is not missed.
    calls->signal();
    return core::Subscription([calls] { calls->stop(); });
}

void PreferenceFileStore::wakeSubscribers()
{
    // Strong references are gathered under the lock and signalled after it is released, which
    // keeps each object alive until its signal is done.
    std::vector<std::shared_ptr<core::ConflatedCalls>> live;
    {
        std::lock_guard lock(stateMutex_);
        for (const auto& subscriber : subscribers_) {
            if (auto calls = subscriber.lock()) {
                live.push_back(std::move(calls));
            }
        }
    }
    for (const auto& calls : live) {
        calls->signal();
    }
}

void PreferenceFileStore::publish(PreferenceMap contents)
{
    std::lock_guard lock(stateMutex_);
    contents_ = std::move(contents);
    ++version_;
    changed_.notify_all();
}

PreferenceMap PreferenceFileStore::Collector::receive()
{
    if (!seen_) {
        store_->ensureLoaded();
        std::lock_guard lock(store_->stateMutex_);
        seen_ = store_->version_;
        return store_->contents_;
    }
    core::detail::checkNotOnMain();
    std::unique_lock lock(store_->stateMutex_);
    // Returns at once when a commit came in since the last receive. With seen_ at 3 and version_
    // at 6, the caller gets the contents of 6 and skips 4 and 5.
    core::detail::waitCancellably(store_->changed_, lock, [this] { return store_->version_ > *seen_; });
    seen_ = store_->version_;
    return store_->contents_;
}

std::optional<PreferenceMap> PreferenceFileStore::Collector::tryReceive()
{
    if (!seen_) {
        return receive();
    }
    std::lock_guard lock(store_->stateMutex_);
    if (store_->version_ <= *seen_) {
        return std::nullopt;
    }
    seen_ = store_->version_;
    return store_->contents_;
}

} // namespace djmax
