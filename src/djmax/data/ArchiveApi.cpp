/*
 * Requests data from the archive service and turns the replies into domain values. The public
 * calls supply unencoded path segments, a body cap and a decoder; fetch performs the exchange and
 * throws for a status outside 200 to 299, and read decodes what fetch returns. The path travels
 * along to the error handling as well, because it decides which text a "no data" reply gets. The
 * object keeps no state between calls beyond its client and base address.
 */
#include "djmax/data/ArchiveApi.h"

#include "djmax/data/ArchiveException.h"
#include "djmax/data/ArchivePath.h"

#include "djmax/domain/CatalogJson.h"
#include "djmax/domain/PlayerJson.h"

#include "core/BoundedBody.h"
#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/ServiceOrigin.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/json/Decoding.h"
#include "core/text/Utf8.h"

#include <utility>

namespace djmax {
namespace {

// The nickname stays unencoded, because archiveUrl encodes each segment and a second pass would
// turn "%" into "%25". Nickname "a/b", kind "button" and button 4 end up as
// api/v2/archive/a%2Fb/button/4. noDataMessage relies on `kind` being the second-to-last segment.
ArchiveApi::Path playerPath(std::string_view nickname, std::string_view kind, std::int32_t button)
{
    return { "api", "v2", "archive", std::string(nickname), std::string(kind), core::decimalText(button) };
}

bool isSuccess(std::int32_t status)
{
    return status >= 200 && status <= 299;
}

/// Runs `read` on the body as text; ill-formed UTF-8 is read as U+FFFD, copying only then.
template <class Read> auto onText(const core::Bytes& body, Read&& read)
{
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    if (core::text::isValidUtf8(text)) {
        return read(text);
    }
    // The repaired text ends with this function, so the result of `read` must own its characters
    // and not be a view into them.
    const std::string repaired = core::text::toValidUtf8(text);
    return read(std::string_view(repaired));
}

} // namespace

std::string archiveBaseUrl()
{
    // The slash is what the ArchiveApi constructor demands of its base.
    return core::serviceOrigin("ARCHIVE", ARCHIVE_ORIGIN) + "/";
}

core::HttpClient archiveHttpClient(const std::function<void(core::HttpClientConfig&)>& configure)
{
    return core::platformHttpClient([&](core::HttpClientConfig& config) {
        // The time-outs are set first, so `configure` can still replace them. An empty
        // std::function would throw when called, hence the test.
        config.timeouts(ARCHIVE_REQUEST_TIMEOUT_MILLIS, ARCHIVE_CONNECT_TIMEOUT_MILLIS, ARCHIVE_SOCKET_TIMEOUT_MILLIS);
        if (configure) {
            configure(config);
        }
    });
}

ArchiveApi::ArchiveApi(core::HttpClient client, std::string base)
    : client_(std::move(client))
    , base_(std::move(base))
{
    // Tests the member, as the parameter has been moved from. archiveUrl puts no slash before the
    // first segment, so a base ending in "host" would run into "api" as "hostapi".
    core::require(base_.ends_with('/'));
}

std::string ArchiveApi::get(const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit) const
{
    const core::Bytes body = fetch(path, token, bodyLimit);
    return onText(body, [](std::string_view text) { return std::string(text); });
}

core::Bytes ArchiveApi::fetch(const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit) const
{
    core::HttpRequest request;
    request.url = archiveUrl(base_, path);
    request.headers = { { "Content-Type", "application/json" }, { "Accept", "application/json" } };
    if (token) {
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    }
    core::HttpResponse response;
    try {
        response = client_.send(request, bodyLimit);
    } catch (const core::ResponseTooLarge& failure) {
        // The cap is part of this client's contract, so it fails like the service's own refusals.
        throw ArchiveException(failure.message());
    }
    if (!isSuccess(response.status)) {
        // The body is read for refusals too, since an error code in it can outweigh the status: a
        // 404 with code 111 becomes the NoData kind.
        throw onText(response.body, [&](std::string_view text) { return statusFailure(response.status, text, path); });
    }
    // A member of a local object is not moved implicitly on return, and without the move a song
    // database of many megabytes would be copied.
    return std::move(response.body);
}

// The return type is deduced, so this definition has to stand before the calls below that use it.
// `decode` may run twice for one reply, the second time on the tree that explainUndecodedReply
// hands back.
template <class Decode>
auto ArchiveApi::read(const Path& path, const std::optional<std::string>& token, std::int32_t bodyLimit,
    Decode&& decode, EnvelopeRule rule) const
{
    const core::Bytes body = fetch(path, token, bodyLimit);
    return onText(body, [&](std::string_view text) { return decodeArchiveReply(text, path, decode, rule); });
}

Catalog ArchiveApi::catalog() const
{
    const auto songList = [](const core::json::Value& value) { return core::json::readList(value, decodeSong); };
    const auto packList = [](const core::json::Value& value) { return core::json::readList(value, decodePack); };
    Catalog catalog;
    // A failure here throws before the packs are requested, so a caller never gets a catalog with
    // one of the lists missing.
    catalog.songs = read({ "db", "v2", "songs.json" }, std::nullopt, ARCHIVE_SONGS_BODY_LIMIT, songList);
    catalog.packs = read({ "db", "dlcs.json" }, std::nullopt, ARCHIVE_BODY_LIMIT, packList);
    catalog.checkedAt = core::currentClock().wallMillis();
    return catalog;
}

Identity ArchiveApi::identity(std::string_view token) const
{
    return read({ "api", "v2", "open-token", "user" }, std::string(token), ARCHIVE_BODY_LIMIT,
        core::json::DirectCodec<Identity> { readIdentity, decodeIdentity });
}

Scores ArchiveApi::scores(std::string_view nickname, std::int32_t button) const
{
    Scores scores = read(playerPath(nickname, "button", button), std::nullopt, ARCHIVE_BODY_LIMIT,
        core::json::DirectCodec<Scores> { readScores, decodeScores });
    scores.records = Scores::checked(std::move(scores));
    return scores;
}

std::optional<DjClass> ArchiveApi::djClass(std::string_view nickname, std::int32_t button) const
{
    try {
        return read(playerPath(nickname, "djClass", button), std::nullopt, ARCHIVE_BODY_LIMIT,
            core::json::DirectCodec<DjClass> { readDjClass, decodeDjClass });
    } catch (const ArchiveException& failure) {
        // NoData can come from an error status or from a 2xx error envelope, and both end here as
        // an empty result. Other kinds go on to the caller, so an outage is not mistaken for a
        // player without a class.
        if (failure.kind() == ArchiveException::Kind::NoData) {
            return std::nullopt;
        }
        throw;
    }
}

std::optional<Tier> ArchiveApi::tier(std::string_view nickname, std::int32_t button) const
{
    try {
        // The Tier rule lets a reply with an empty "next" object decode as a tier without a
        // successor.
        return read(playerPath(nickname, "tier", button), std::nullopt, ARCHIVE_BODY_LIMIT,
            core::json::DirectCodec<Tier> { readTier, decodeTier }, EnvelopeRule::Tier);
    } catch (const ArchiveException& failure) {
        if (failure.kind() == ArchiveException::Kind::NoData) {
            return std::nullopt;
        }
        throw;
    }
}

} // namespace djmax
