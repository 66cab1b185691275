#pragma once

#include "djmax/data/AppData.h"
#include "djmax/data/Preferences.h"

#include "games/GameRequestToken.h"

#include "core/async/Deferred.h"
#include "core/async/Job.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace djmax {

struct RepositoryParts;

/// The record refresh: from the player's identity at the archive service to the stored and
/// published snapshots, one refresh job at a time. Every write goes through the request ticket the
/// refresh took, so a refresh whose player was replaced meanwhile publishes nothing.
class RecordRefresher {
public:
    explicit RecordRefresher(RepositoryParts& parts)
        : parts_(parts)
    {
    }

    /// See Repository::refresh. Does nothing once the repository is closed.
    void refresh(bool manual);

    /// See Repository::startRefresh.
    core::Deferred<AppData> start(
        bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected);

    /// See Repository::refreshForExport.
    [[nodiscard]] AppData refreshForExport(std::int64_t user, std::int32_t button, bool demo);

    /// Cancels the refresh job, if any, and waits for it to end.
    void cancelAndWait();

private:
    struct Request {
        bool manual = false;
        std::vector<std::int32_t> buttons;
        Preferences preferences;
        std::optional<std::int64_t> expected;
        games::GameRequestToken ticket;
    };
    struct Fetched;

    /// start with jobMutex_ held.
    core::Deferred<AppData> launch(
        bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected);
    AppData run(const Request& request);
    Fetched fetch(const Request& request);
    AppData storeAndPublish(const Request& request, Fetched& fetched);
    /// Applies `change` to the published state while `ticket` is current.
    void publishFor(const games::GameRequestToken& ticket, const std::function<void(AppData&)>& change);
    [[nodiscard]] std::optional<core::Job> currentJob();

    RepositoryParts& parts_;
    std::mutex jobMutex_;
    std::optional<core::Job> job_;
};

} // namespace djmax
