#include "djmax/data/steam/SteamApi.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamProductDetails.h"

#include "core/ApplicationIdentity.h"
#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace djmax {
namespace {

constexpr std::int64_t kMinRetrySeconds = 30;
constexpr std::int64_t kMaxRetrySeconds = 86'400;
constexpr std::int64_t kDefaultRetrySeconds = 60;

const core::json::Value* objectMember(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* found = object.find(key);
    if (found != nullptr && !found->isObject()) {
        throw core::json::JsonError("Expected an object for '" + std::string(key) + "' but found " + found->summary());
    }
    return found;
}

void checkHead(const core::HttpResponseHead& head)
{
    if (head.status < 200 || head.status > 299) {
        throw SteamHttpException(head.status, retryAfterSeconds(head.headers.get("Retry-After")));
    }
    if (const auto length = head.headers.get("Content-Length")) {
        const std::optional<std::int64_t> declared = core::json::parseInteger(*length);
        core::require(!declared || *declared <= STEAM_BODY_LIMIT);
    }
}

} // namespace

std::string steamUserAgent()
{
    return core::productToken("Scorvane");
}

core::HttpClient steamHttpClient(const std::function<void(core::HttpClientConfig&)>& configure)
{
    return core::platformHttpClient([&](core::HttpClientConfig& config) {
        config.followRedirects = false;
        config.timeouts(STEAM_REQUEST_TIMEOUT_MILLIS, STEAM_CONNECT_TIMEOUT_MILLIS, STEAM_SOCKET_TIMEOUT_MILLIS);
        if (configure) {
            configure(config);
        }
    });
}

std::int64_t retryAfterSeconds(const std::optional<std::string>& header)
{
    if (!header) {
        return kDefaultRetrySeconds;
    }
    std::string_view text = *header;
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return kDefaultRetrySeconds;
    }
    // Read by hand so that a number past 64 bits is still a number, and a large one.
    std::int64_t seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return kDefaultRetrySeconds;
        }
        seconds = std::min<std::int64_t>(seconds * 10 + (c - '0'), kMaxRetrySeconds + 1);
    }
    return negative ? kMinRetrySeconds : std::clamp(seconds, kMinRetrySeconds, kMaxRetrySeconds);
}

SteamApi::SteamApi(core::HttpClient client, std::string storeBase, std::string newsBase, std::string historyBase)
    : client_(std::move(client))
    , storeBase_(std::move(storeBase))
    , newsBase_(std::move(newsBase))
    , historyBase_(std::move(historyBase))
{
    core::require(storeBase_.ends_with('/') && newsBase_.ends_with('/') && historyBase_.ends_with('/'));
}

core::json::Value SteamApi::read(const std::string& url) const
{
    core::HttpRequest request;
    request.url = url;
    request.headers = { { "Accept", "application/json" }, { "User-Agent", steamUserAgent() } };
    const core::HttpResponse response = client_.send(request, STEAM_BODY_LIMIT, checkHead);
    const std::string_view bytes(reinterpret_cast<const char*>(response.body.data()), response.body.size());
    core::json::Value root
        = core::text::isValidUtf8(bytes) ? core::json::parse(bytes) : core::json::parse(core::text::toValidUtf8(bytes));
    if (!root.isObject()) {
        throw core::json::JsonError("Expected a JSON object but found " + root.summary());
    }
    return root;
}

core::json::Value SteamApi::news() const
{
    return read(newsBase_ + "ISteamNews/GetNewsForApp/v2/?appid=" + appKey(STEAM_GAME_APP_ID)
        + "&count=30&feeds=steam_community_announcements&maxlength=4000&format=json");
}

core::json::Value SteamApi::history(std::int32_t id, std::string_view region) const
{
    return read(historyBase_ + "game/get_game_prices/history/v2?appid=" + appKey(id)
        + "&platf=steam&cc=" + std::string(region) + "&days=90");
}

core::json::Value SteamApi::product(std::int32_t id) const
{
    return read(storeBase_ + "api/appdetails?appids=" + appKey(id) + "&cc=cn&l=english");
}

core::json::Value SteamApi::productInRegion(std::int32_t id, std::string_view region) const
{
    return read(storeBase_ + "api/appdetails?appids=" + appKey(id) + "&cc=" + std::string(region) + "&l=english");
}

core::json::Value SteamApi::prices(std::span<const std::int32_t> ids, std::string_view region) const
{
    std::string joined;
    for (const std::int32_t id : ids) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += appKey(id);
    }
    return read(storeBase_ + "api/appdetails?appids=" + joined + "&filters=price_overview&cc=" + std::string(region)
        + "&l=english");
}

std::vector<std::int32_t> SteamApi::discoveredIds() const
{
    const core::json::Value root
        = read(storeBase_ + "api/appdetails?appids=" + appKey(STEAM_GAME_APP_ID) + "&cc=cn&l=english");
    std::vector<std::int32_t> ids;
    const core::json::Value* game = objectMember(root, appKey(STEAM_GAME_APP_ID));
    const core::json::Value* data = game != nullptr ? objectMember(*game, "data") : nullptr;
    const core::json::Value* dlc = data != nullptr ? data->find("dlc") : nullptr;
    if (dlc == nullptr) {
        return ids;
    }
    std::unordered_set<std::int32_t> seen;
    for (const core::json::Value& element : dlc->elements()) {
        (void)contentOf(element);
        if (const std::optional<std::int32_t> id = int32Content(element); id && seen.insert(*id).second) {
            ids.push_back(*id);
        }
    }
    return ids;
}

} // namespace djmax
