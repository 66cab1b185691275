#include "osu/online/OsuApi.h"

#include "osu/online/ComputeWork.h"
#include "osu/online/OfficialMapping.h"
#include "osu/online/OnlineTexts.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace osu::online {

namespace {

constexpr std::int64_t kTokenMargin = 30'000;
constexpr std::int64_t kDefaultPause = 60;
constexpr std::int64_t kLongestPause = 86'400;

bool allDigits(std::string_view text)
{
    for (const char16_t unit : core::text::toUtf16(text)) {
        if (!core::text::isDigit(unit)) {
            return false;
        }
    }
    return true;
}

const core::json::Value& requireObject(const core::json::Value& value)
{
    if (!value.isObject()) {
        throw core::json::JsonError("Expected an object but found " + value.summary());
    }
    return value;
}

const core::json::Value& requireArray(const core::json::Value& value)
{
    if (!value.isArray()) {
        throw core::json::JsonError("Expected an array but found " + value.summary());
    }
    return value;
}

} // namespace

OsuApi::OsuApi(std::shared_ptr<OsuHttp> transport, core::Clock& clock)
    : transport_(std::move(transport))
    , clock_(clock)
{
}

std::string OsuApi::playerPath(std::string_view user, Ruleset mode)
{
    return "/users/" + percentEncode(user) + "/" + std::string(apiName(mode))
        + "?key=" + (allDigits(user) ? "id" : "username");
}

std::string OsuApi::scoresPath(std::int64_t userId, Ruleset mode, bool recent, std::int32_t offset)
{
    return "/users/" + core::decimalText(userId) + "/scores/" + (recent ? "recent" : "best")
        + "?mode=" + std::string(apiName(mode)) + "&limit=20&offset=" + core::decimalText(offset) + "&include_fails=1";
}

std::string OsuApi::searchPath(std::string_view query, std::optional<Ruleset> mode,
    const std::optional<std::string>& cursor, const OsuSearchFilters& filters)
{
    std::string path = "/beatmapsets/search?q=" + percentEncode(query) + "&s=" + percentEncode(filters.status)
        + "&sort=" + percentEncode(filters.sort);
    if (filters.genre) {
        path += "&g=" + core::decimalText(*filters.genre);
    }
    if (filters.language) {
        path += "&l=" + core::decimalText(*filters.language);
    }
    if (mode) {
        path += "&m=" + core::decimalText(indexOf(*mode));
    }
    if (cursor) {
        path += "&cursor_string=" + percentEncode(*cursor);
    }
    return path;
}

OsuPlayer OsuApi::player(std::string_view user, Ruleset mode)
{
    return parseOfficialPlayer(requireObject(get(playerPath(user, mode))));
}

std::vector<OsuScore> OsuApi::scores(std::int64_t userId, Ruleset mode, bool recent, std::int32_t offset)
{
    const core::json::Value page = get(scoresPath(userId, mode, recent, offset));
    std::vector<OsuScore> list;
    list.reserve(requireArray(page).elements().size());
    for (const core::json::Value& element : page.elements()) {
        list.push_back(parseOfficialScore(requireObject(element), mode));
    }
    return list;
}

OsuMap OsuApi::beatmap(std::int64_t id)
{
    const core::json::Value map = get("/beatmaps/" + core::decimalText(id));
    return parseOfficialMap(requireObject(map), memberObject(map, "beatmapset"), -1);
}

OsuMapset OsuApi::beatmapset(std::int64_t id)
{
    core::require(id > 0);
    return parseOfficialMapset(requireObject(get("/beatmapsets/" + core::decimalText(id))));
}

OsuSearchPage OsuApi::search(std::string_view query, std::optional<Ruleset> mode,
    const std::optional<std::string>& cursor, const OsuSearchFilters& filters)
{
    const core::json::Value answer = get(searchPath(query, mode, cursor, filters));
    requireObject(answer);
    if (const std::optional<std::string> error = memberString(answer, "error"); error && !core::text::isBlank(*error)) {
        throw core::InvalidState(std::string(texts::kSearchUnavailable));
    }
    OsuSearchPage page;
    for (const core::json::Value& element : memberArray(answer, "beatmapsets").elements()) {
        if (element.isObject()) {
            page.sets.push_back(parseOfficialMapset(element));
        }
    }
    page.cursor = memberString(answer, "cursor_string");
    page.total = memberLong(answer, "total");
    return page;
}

void OsuApi::configure(std::shared_ptr<OsuApiRelay> relay)
{
    const std::lock_guard lock(mutex_);
    ++generation_;
    credentials_.reset();
    cachedToken_.reset();
    tokenExpiresAt_ = 0;
    pausedUntil_ = 0;
    relay_ = std::move(relay);
}

void OsuApi::setCredentials(std::optional<OsuClientCredentials> credentials)
{
    const std::lock_guard lock(mutex_);
    credentials_ = std::move(credentials);
}

std::uint64_t OsuApi::generation() const
{
    const std::lock_guard lock(mutex_);
    return generation_;
}

core::json::Value OsuApi::get(const std::string& path)
{
    std::shared_ptr<OsuApiRelay> relay;
    std::uint64_t taken = 0;
    {
        const std::lock_guard lock(mutex_);
        if (clock_.monotonicMillis() < pausedUntil_) {
            throw core::InvalidState(std::string(texts::kTooFrequent));
        }
        taken = generation_;
        relay = relay_;
    }
    if (relay) {
        const OsuHttpResponse answer = relay->read(path);
        if (generation() != taken) {
            throw core::InvalidState(std::string(texts::kAuthChanged));
        }
        checkStatus(answer);
        return parseReply(answer.body, texts::kOsuReplyUnreadable);
    }
    std::string used = token();
    OsuHttpResponse answer = transport_->request("/api/v2" + path, used, std::nullopt);
    if (answer.status == 401) {
        if (generation() != taken) {
            throw core::InvalidState(std::string(texts::kConfigChanged));
        }
        {
            const core::FairMutex::Guard serial(tokenMutex_);
            const std::lock_guard lock(mutex_);
            if (cachedToken_ == used) {
                cachedToken_.reset();
                tokenExpiresAt_ = 0;
            }
        }
        used = token();
        answer = transport_->request("/api/v2" + path, used, std::nullopt);
    }
    if (generation() != taken) {
        throw core::InvalidState(std::string(texts::kConfigChanged));
    }
    checkStatus(answer);
    return parseReply(answer.body, texts::kOfficialReplyUnreadable);
}

std::string OsuApi::token()
{
    const core::FairMutex::Guard serial(tokenMutex_);
    std::optional<OsuClientCredentials> credentials;
    std::uint64_t taken = 0;
    {
        const std::lock_guard lock(mutex_);
        if (cachedToken_ && clock_.wallMillis() < tokenExpiresAt_ - kTokenMargin) {
            return *cachedToken_;
        }
        if (!credentials_) {
            throw core::InvalidState(std::string(texts::kConfigureApi));
        }
        credentials = credentials_;
        taken = generation_;
    }
    Token fresh = tokenFor(*credentials);
    const std::lock_guard lock(mutex_);
    if (generation_ != taken) {
        throw core::InvalidState(std::string(texts::kConfigChanged));
    }
    cachedToken_ = fresh.value;
    tokenExpiresAt_ = fresh.expiresAt;
    return fresh.value;
}

OsuApi::Token OsuApi::tokenFor(const OsuClientCredentials& credentials)
{
    const OsuHttpResponse answer = transport_->request("/oauth/token", std::nullopt,
        OsuForm { { "client_id", credentials.clientId }, { "client_secret", credentials.clientSecret },
            { "grant_type", "client_credentials" }, { "scope", "public" } });
    if (answer.status == 400 || answer.status == 401) {
        throw core::InvalidState(std::string(texts::kBadClient));
    }
    checkStatus(answer);
    const core::json::Value body = core::json::parse(answer.body);
    requireObject(body);
    const std::optional<std::string> access = memberString(body, "access_token");
    if (!access || core::text::isBlank(*access)) {
        throw core::InvalidState(std::string(texts::kNoToken));
    }
    const std::int64_t seconds = std::max<std::int64_t>(memberLong(body, "expires_in").value_or(0), 0);
    const std::int64_t lifetime = seconds > (INT64_MAX / 1000) ? INT64_MAX / 2 : seconds * 1000;
    return Token { *access, clock_.wallMillis() + lifetime };
}

void OsuApi::checkStatus(const OsuHttpResponse& response)
{
    const std::int32_t status = response.status;
    if (status == 401 || status == 403) {
        throw core::InvalidState(std::string(texts::kAccessDenied));
    }
    if (status == 404) {
        throw core::InvalidState(std::string(texts::kNotFound));
    }
    if (status == 429) {
        const std::int64_t seconds
            = response.retryAfter > 0 ? std::clamp<std::int64_t>(response.retryAfter, 1, kLongestPause) : kDefaultPause;
        {
            const std::lock_guard lock(mutex_);
            pausedUntil_ = clock_.monotonicMillis() + seconds * 1000;
        }
        throw core::InvalidState(texts::retryAfter(core::decimalText(seconds)));
    }
    if (status >= 200 && status <= 299) {
        return;
    }
    throw core::InvalidState(texts::officialHttpFailed(core::decimalText(status)));
}

} // namespace osu::online
