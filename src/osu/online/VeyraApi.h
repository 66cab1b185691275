#pragma once

#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuRecords.h"
#include "osu/online/VeyraLookup.h"
#include "osu/online/VeyraMapping.h"

#include "core/async/FairMutex.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Clock;
}
namespace core::json {
class Value;
}

namespace osu::online {

class VeyraHttp;

/// The client of the private server's public API: profiles, best and recent scores, and single
/// maps checked against the official data. One request at a time, each started at least 1 s
/// after the one before, and none while a 429 blocks the client (up to a day); both run on the
/// monotonic clock, so a wall clock set back delays nothing. Calls block their worker (never
/// Main) and wait cancellably.
class VeyraApi {
public:
    struct Hosts {
        /// Avatars are "<avatarOrigin>/<uid>".
        std::string avatarOrigin;
        /// The official osu! asset host, whose covers confirmed maps show.
        std::string assetsOrigin;
        VeyraProfileSites sites;
    };

    static constexpr std::int64_t kSpacingMillis = 1'000;
    static constexpr std::int64_t kDefaultBlockSeconds = 60;
    static constexpr std::int64_t kLongestBlockSeconds = 86'400;
    static constexpr std::string_view kTooFrequent = texts::kVeyraTooFrequent;

    /// `clock` outlives the client.
    VeyraApi(std::shared_ptr<VeyraHttp> transport, core::Clock& clock, Hosts hosts);

    /// The reply of `path` as a JSON object whose "status" is "success", with the user's text for
    /// every other outcome; `missing` says what a 404 did not find.
    [[nodiscard]] core::json::Value get(
        const std::string& path, std::string_view missing = texts::kVeyraPlayerNotFound);
    /// A public player by the user's entry (VeyraLookup), with the statistics of `mode`. The entry
    /// is checked before anything is sent.
    [[nodiscard]] OsuPlayer lookup(std::string_view input, bool byUid, Ruleset mode);
    /// The linked player's profile; another id than `uid` fails.
    [[nodiscard]] OsuPlayer player(std::int64_t uid, Ruleset mode);
    /// Up to 100 best or recent scores in the server's order, all of `mode`, or a failure.
    [[nodiscard]] std::vector<OsuScore> scores(std::int64_t uid, Ruleset mode, bool recent);
    /// `map` confirmed against the server's map record: with its official cover and marked an
    /// official reference when the record names the official server, unchanged when it names
    /// another or the map cannot be asked for; a record that contradicts it fails.
    [[nodiscard]] OsuMap verifyMap(const OsuMap& map);

    [[nodiscard]] OsuPlayer parsePlayer(const core::json::Value& reply, Ruleset mode) const;

    /// One consistent table; never null.
    [[nodiscard]] std::shared_ptr<const VerifiedMaps> verifiedMaps() const;
    /// Replaces the table whole, without comparing with what it replaces: a lost entry only costs
    /// a later check.
    void setVerifiedMaps(std::shared_ptr<const VerifiedMaps> table);

    [[nodiscard]] const Hosts& hosts() const { return hosts_; }

private:
    std::shared_ptr<VeyraHttp> transport_;
    core::Clock& clock_;
    Hosts hosts_;
    /// Held around each request and the parsing of its reply; guards the two times below.
    core::FairMutex mutex_;
    /// Monotonic milliseconds.
    std::int64_t nextRequestAt_ = 0;
    std::int64_t blockedUntil_ = 0;
    mutable std::mutex tableMutex_;
    std::shared_ptr<const VerifiedMaps> verified_;
};

} // namespace osu::online
