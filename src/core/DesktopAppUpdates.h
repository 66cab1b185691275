#pragma once

#include "core/AppUpdater.h"
#include "core/DesktopReleaseFeed.h"
#include "core/async/Job.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Tells the user when a newer release exists; it downloads nothing and offers the maker's page.
/// One per process, in the scope it checks in.
///
/// At most one check runs at a time; a check holds what it uses, so the checker may go while one
/// still runs (it is cancelled then). Each check and each change of source takes a new
/// generation, and a check publishes its outcome only while its generation is current. A check's
/// failure ends up as the state's `error`, never in the scope. The state may be read and the
/// operations called from any thread; checks run on the I/O dispatcher.
class DesktopAppUpdates final : public AppUpdater {
public:
    /// The overall limit of one check.
    static constexpr std::int64_t kCheckLimitMillis = 15000;

    /// Reads the saved source from `choiceFile` (anything but exactly "ZOZ" or "GitHub", or no
    /// readable file, means "ZOZ"). Checks run in `scope`.
    DesktopAppUpdates(Scope& scope, ApplicationIdentity identity, std::string choiceFile, DesktopReleaseFeed feed);
    ~DesktopAppUpdates() override;
    DesktopAppUpdates(const DesktopAppUpdates&) = delete;
    DesktopAppUpdates& operator=(const DesktopAppUpdates&) = delete;

    /// The checker of this build: its identity, its feed, and the choice file
    /// "ios-update-channel.txt" in the app's data directory.
    [[nodiscard]] static std::unique_ptr<DesktopAppUpdates> fromBuild(Scope& scope);

    [[nodiscard]] std::optional<std::string> browserUpdateUrl() const override;
    [[nodiscard]] const ApplicationIdentity& identity() const override;
    [[nodiscard]] const StateFlow<UpdateState>& state() const override;
    void dismissNotice() override;

    /// Starts a check of the chosen source, or returns the one still running.
    Job check();

    /// Suspending: starts a check (with `reuseStartup`, only the first time it is asked so), waits
    /// for the current one to end, and returns the state's error, none after a success.
    [[nodiscard]] std::optional<std::string> checkAndWait(bool reuseStartup);

    /// Publishes the state with `notify` true when an available release is known.
    void announceAvailable();

    /// Saves `source` as the release source and resets the state to IDLE with it. Does nothing
    /// for an unknown or unchanged source or while a check runs. When the file cannot be written,
    /// the state keeps its source and shows "更新渠道暂未保存，请重试".
    void selectSource(std::string_view source);

private:
    /// What a check reads and writes; shared with the check, which may outlive the checker.
    struct Shared;

    static void runCheck(
        Shared& shared, const UpdateState& snapshot, const std::string& source, std::uint64_t generation);

    Scope& scope_;
    const std::string choiceFile_;
    const std::shared_ptr<Shared> shared_;
    std::mutex mutex_;
    std::optional<Job> task_;
    bool startupChecked_ = false;
};

} // namespace core
