#pragma once

#include "account/AccountHttp.h"
#include "account/NativePreferences.h"
#include "account/NoticeCacheFile.h"
#include "account/NoticesState.h"
#include "account/StoredNotices.h"

#include "core/async/FairMutex.h"
#include "core/async/Job.h"
#include "core/async/StateFlow.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
class Scope;
}

namespace account {

/// One page of the notice archive and the offset of the next, if any.
using NoticePage = std::pair<std::vector<ServiceNotice>, std::optional<std::int32_t>>;

/// The app's view of the service notices and the update policy. It shows the cached document at
/// once, fetches the public bootstrap, publishes one NoticesState, names the notice that should
/// pop up for a game, keeps read marks ("qz-public-notice-read"), pages through the archive, and
/// carries the forced update with its announcement.
///
/// Its tasks run on the I/O dispatcher in the scope it is given; state changes go through the state
/// flow, so any thread may read it. pending(), acknowledge(), manual(), authActive() and
/// sceneBusy() never block: Main may call them.
class ServiceNotices {
public:
    static constexpr std::int64_t kFetchLimitMillis = 10'000;
    /// A lower policy revision is accepted once the adopted one is this old: the service has reset
    /// its counter, which would otherwise hold an old forced update for ever.
    static constexpr std::int64_t kRevisionTrustMillis = 7LL * 24 * 60 * 60 * 1000;

    /// `scope` outlives the object and its tasks end before it goes; `version` is the running
    /// version code. Touches no file.
    ServiceNotices(core::Scope& scope, std::int64_t version, AccountHttp transport, NoticeCacheFile cacheFile,
        NativePreferences readMarks);

    /// Over the app's files: "qz-public-notices.json" in the app data directory and the read marks.
    [[nodiscard]] static std::unique_ptr<ServiceNotices> forApp(
        core::Scope& scope, std::int64_t version, AccountHttp transport);

    ServiceNotices(const ServiceNotices&) = delete;
    ServiceNotices& operator=(const ServiceNotices&) = delete;

    [[nodiscard]] const core::StateFlow<NoticesState>& state() const { return state_; }

    /// Reads the cache, then fetches; only the first call does anything.
    void start();
    /// Starts a fetch unless one runs.
    void refresh();
    /// Waits for a fetch and returns the state's error then: a fetch of its own (unless one runs),
    /// or with `reuseStartup` the one begun at start (or a running one, or none). Worker only.
    [[nodiscard]] std::optional<std::string> refreshAndWait(bool reuseStartup);

    /// The notice to pop up for `game` ("djmax", "osu" or "all"): among those that may pop up, are
    /// meant for this version and audience, have started and not expired by the estimated service
    /// time, and are unread at their alert revision, the most recently updated (the first on ties).
    [[nodiscard]] std::optional<ServiceNotice> pending(std::string_view game) const;
    /// Stores `value` as read at its alert revision, in the background; a stored mark raises
    /// `readGeneration`. A mark that cannot be stored leaves the notice pending.
    void acknowledge(const ServiceNotice& value);
    void manual(bool open);
    void authActive(bool active);
    void sceneBusy(bool active);

    /// The archive page at `offset`. Fails with the transport's AccountError, a JsonError, or
    /// InvalidArgument for a page that breaks the notice rules. Worker only.
    [[nodiscard]] NoticePage archive(std::int32_t offset) const;

    /// The force key of the current state.
    [[nodiscard]] std::string forceKey() const;
    /// Continues past the force announcement at the current force key.
    void continueForceUpdate();
    /// Shows the force announcement again.
    void showForceAnnouncement();
    /// Loads the force announcement's notice while the app is blocked, unless a load runs.
    void loadForceNotice();

private:
    void runStartup();
    void runRefresh();
    void runForceLoad(const std::string& announcement, const ServicePolicy& launchPolicy);
    /// Adopts `document`; the caller holds noticesMutex_.
    void applyStored(StoredNotices document);
    void loadReadMarks(const std::vector<ServiceNotice>& notices);
    [[nodiscard]] std::optional<StoredNotices> adopted() const;
    template <class Change> void change(Change change);
    /// Sets `slot` to a new task on the I/O dispatcher unless one runs; the caller holds jobsMutex_.
    void launchInto(std::optional<core::Job>& slot, std::function<void()> body);

    core::Scope& scope_;
    const std::int64_t version_;
    AccountHttp transport_;
    NoticeCacheFile cacheFile_;
    NativePreferences readMarks_;
    core::StateFlow<NoticesState> state_ { NoticesState {} };
    // Serialises writing and adopting a document, and storing read marks.
    core::FairMutex noticesMutex_;
    mutable std::mutex storedMutex_;
    std::optional<StoredNotices> stored_;
    std::map<std::string, std::int64_t, std::less<>> marks_;
    std::mutex jobsMutex_;
    std::optional<core::Job> startupJob_;
    std::optional<core::Job> refreshJob_;
    std::optional<core::Job> forceJob_;
    std::optional<std::string> lastMissingKey_;
    std::atomic<bool> started_ { false };
};

} // namespace account
