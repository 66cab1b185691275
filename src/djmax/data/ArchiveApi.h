#pragma once

#include "djmax/data/ArchiveReply.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/DjClass.h"
#include "djmax/domain/Identity.h"
#include "djmax/domain/Scores.h"
#include "djmax/domain/Tier.h"

#include "core/Bytes.h"
#include "core/HttpClient.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// The archive service's origin as built.
inline constexpr std::string_view ARCHIVE_ORIGIN = "https://v-archive.net";

/// The archive service's base address that the per-player graph hands to its ArchiveApi: the
/// origin SCORVANE_ARCHIVE_ORIGIN names when set, else ARCHIVE_ORIGIN, followed by "/".
[[nodiscard]] std::string archiveBaseUrl();

inline constexpr std::int64_t ARCHIVE_REQUEST_TIMEOUT_MILLIS = 45'000;
inline constexpr std::int64_t ARCHIVE_CONNECT_TIMEOUT_MILLIS = 15'000;
inline constexpr std::int64_t ARCHIVE_SOCKET_TIMEOUT_MILLIS = 30'000;

/// Largest reply body read for the song database; beyond it the read fails with "响应过大".
inline constexpr std::int32_t ARCHIVE_SONGS_BODY_LIMIT = 32 * 1024 * 1024;
/// Largest reply body read for every other request.
inline constexpr std::int32_t ARCHIVE_BODY_LIMIT = 8 * 1024 * 1024;

/// A new HTTP client for the archive service: its three time-outs, then whatever `configure` adds
/// (tests add their certificate authority).
[[nodiscard]] core::HttpClient archiveHttpClient(const std::function<void(core::HttpClientConfig&)>& configure = {});

/// The client of the record-archive service V-ARCHIVE: song database, token identity, and per key
/// mode a player's scores, DJ CLASS and tier. Stateless; any number of calls may run at once.
///
/// Every call blocks its worker thread (never Main) and ends promptly, with Cancelled, when its task
/// is cancelled. Failures: ArchiveException with the service's texts (statuses, error envelopes,
/// "响应过大" for a body over its cap), core::json::JsonError for a reply that neither decodes nor
/// explains itself, and the HTTP client's transport failures unchanged.
class ArchiveApi {
public:
    using Path = std::vector<std::string>;

    /// `base` is an absolute https address whose path ends in "/".
    ArchiveApi(core::HttpClient client, std::string base);

    [[nodiscard]] const core::HttpClient& client() const { return client_; }
    [[nodiscard]] const std::string& base() const { return base_; }

    /// The body text of a 2xx reply to a GET of `path` (segments, unencoded); with `token`, the request
    /// carries "Authorization: Bearer <token>". Any other status throws ArchiveException.
    [[nodiscard]] std::string get(
        const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit = ARCHIVE_BODY_LIMIT) const;

    /// The song database and the pack list, requested one after the other, with `checkedAt` the
    /// wall time (the running task's clock) once both have arrived. Not validated here.
    [[nodiscard]] Catalog catalog() const;

    /// The owner of `token`, as the service reports it ("success" included).
    [[nodiscard]] Identity identity(std::string_view token) const;

    /// The player's scores in key mode `button`, checked with Scores::checked (duplicates merged).
    [[nodiscard]] Scores scores(std::string_view nickname, std::int32_t button) const;

    /// The player's DJ CLASS, or none when the service has none for the player.
    [[nodiscard]] std::optional<DjClass> djClass(std::string_view nickname, std::int32_t button) const;

    /// The player's tier, or none when the service has none for the player.
    [[nodiscard]] std::optional<Tier> tier(std::string_view nickname, std::int32_t button) const;

private:
    /// The body of a 2xx reply, as received.
    [[nodiscard]] core::Bytes fetch(
        const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit) const;

    template <class Decode>
    [[nodiscard]] auto read(const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit,
        Decode&& decode, EnvelopeRule rule = EnvelopeRule::Plain) const;

    core::HttpClient client_;
    std::string base_;
};

} // namespace djmax
