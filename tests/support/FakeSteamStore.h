#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// The Steam store's application details on 127.0.0.1 (HTTPS, test CA): "/api/appdetails" answers
/// the requested app ids of the requested region ("cc") from a table of members, one JSON object per
/// app and region, and `{"success":false}` for an app it does not know, as the store does. Replies
/// queued with `interrupt` are sent first, one per request, whatever was asked.
class FakeSteamStore {
public:
    FakeSteamStore();

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>/".
    [[nodiscard]] std::string base() const;

    /// Answers app `appId` in `region` with the member `memberJson` (a JSON object's text).
    void setApp(std::int32_t appId, const std::string& region, std::string memberJson);
    /// Forgets every member of `appId`.
    void removeApp(std::int32_t appId);
    /// The next requests get these replies, in order, before the table is asked again.
    void interrupt(std::vector<Reply> replies);

    /// The app ids of each request so far for `region`, in order; with `pricesOnly` only those that
    /// asked for the price block.
    [[nodiscard]] std::vector<std::vector<std::int32_t>> requestedIds(const std::string& region, bool pricesOnly) const;
    [[nodiscard]] std::size_t requestCount() const { return server_.requests().size(); }

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    LoopbackServer server_ { Transport::Https };
    mutable std::mutex mutex_;
    std::map<std::pair<std::int32_t, std::string>, std::string> members_;
    std::deque<Reply> interruptions_;
};

/// The ids of an "appids" value ("1,2,3").
[[nodiscard]] std::vector<std::int32_t> appIdsOf(const std::string& list);

} // namespace testing_support
