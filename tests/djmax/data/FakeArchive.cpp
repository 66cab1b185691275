/*
 * Answers an archive client from domain records: each record is encoded to JSON and registered as
 * the reply to a GET route of a loopback HTTPS server. The overloads that take records hand their
 * text to the ones that take a raw reply, so a test can script a failure on the same route. Player
 * routes are built in one place, which keeps the scripted path and the path a test counts requests
 * for identical.
 */
#include "FakeArchive.h"

#include "djmax/data/ArchivePath.h"

#include "djmax/domain/CatalogJson.h"
#include "djmax/domain/PlayerJson.h"

#include "core/json/Codec.h"
#include "support/LoopbackClient.h"

#include <algorithm>
#include <charconv>

namespace djmax::test {
namespace {

using testing_support::jsonReply;

// Without this mode a field equal to its default may be left out of the text, and the replies
// would no longer show each field.
constexpr auto kAll = core::json::WriteMode::WriteDefaults;

const std::string kNoData = R"({"success":false,"errorCode":111})";

std::string decimal(std::int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits. It
    // writes no terminator, which is why the returned end pointer bounds the string.
    char digits[12];
    return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

} // namespace

std::string FakeArchive::base() const
{
    return server_.baseUrl() + "/";
}

ArchiveApi FakeArchive::api() const
{
    return ArchiveApi(archiveHttpClient(&testing_support::trustTestCa), base());
}

// Only the nickname is encoded; kind and button go in as given. Kind "tier" with button 4 ends the
// path in "/tier/4".
std::string FakeArchive::playerPath(std::string_view nickname, std::string_view kind, std::int32_t button)
{
    return "/api/v2/archive/" + encodePathSegment(nickname) + "/" + std::string(kind) + "/" + decimal(button);
}

void FakeArchive::songs(testing_support::Reply reply)
{
    server_.reply("GET", "/db/v2/songs.json", std::move(reply));
}

void FakeArchive::packs(testing_support::Reply reply)
{
    server_.reply("GET", "/db/dlcs.json", std::move(reply));
}

void FakeArchive::catalog(const Catalog& catalog)
{
    songs(jsonReply(200, core::json::encodeList(catalog.songs, encodeSong, kAll)));
    packs(jsonReply(200, core::json::encodeList(catalog.packs, encodePack, kAll)));
}

void FakeArchive::identity(testing_support::Reply reply)
{
    server_.reply("GET", "/api/v2/open-token/user", std::move(reply));
}

void FakeArchive::identity(const Identity& identity)
{
    // The parameter hides the method of the same name, so the raw-reply overload is reachable only
    // through this->.
    this->identity(jsonReply(200, core::json::encode(identity, encodeIdentity, kAll)));
}

void FakeArchive::scores(std::string_view nickname, std::int32_t button, testing_support::Reply reply)
{
    server_.reply("GET", playerPath(nickname, "button", button), std::move(reply));
}

void FakeArchive::djClass(std::string_view nickname, std::int32_t button, testing_support::Reply reply)
{
    server_.reply("GET", playerPath(nickname, "djClass", button), std::move(reply));
}

void FakeArchive::tier(std::string_view nickname, std::int32_t button, testing_support::Reply reply)
{
    server_.reply("GET", playerPath(nickname, "tier", button), std::move(reply));
}

void FakeArchive::player(std::string_view nickname, const Snapshot& snapshot)
{
    // The key mode of the scores selects all three routes, including those of the DJ CLASS and the
    // tier.
    const std::int32_t button = snapshot.scores.button;
    scores(nickname, button, jsonReply(200, json(snapshot.scores)));
    // A missing DJ CLASS comes with status 404 and a missing tier with 200, though the body is the
    // same, so a client has to cope with both.
    djClass(nickname, button, snapshot.djClass ? jsonReply(200, json(*snapshot.djClass)) : jsonReply(404, kNoData));
    tier(nickname, button, snapshot.tier ? jsonReply(200, json(*snapshot.tier)) : jsonReply(200, kNoData));
}

std::size_t FakeArchive::requestsTo(std::string_view path) const
{
    // One local list supplies both begin and end. The paths are compared as whole text, so pass
    // the encoded form that playerPath gives.
    const auto requests = server_.requests();
    return static_cast<std::size_t>(
        std::count_if(requests.begin(), requests.end(), [&](const auto& request) { return request.path == path; }));
}

std::string FakeArchive::json(const Scores& scores)
{
    return core::json::encode(scores, encodeScores, kAll);
}

std::string FakeArchive::json(const DjClass& djClass)
{
    return core::json::encode(djClass, encodeDjClass, kAll);
}

std::string FakeArchive::json(const Tier& tier)
{
    return core::json::encode(tier, encodeTier, kAll);
}

} // namespace djmax::test
