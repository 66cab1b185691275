#include "osu/online/VeyraApi.h"

#include "osu/online/ComputeWork.h"
#include "osu/online/OfficialMapping.h"
#include "osu/online/OnlineTexts.h"
#include "osu/online/VeyraHttp.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/json/Value.h"

#include <algorithm>

namespace osu::online {

namespace {

bool sameHexText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

VeyraApi::VeyraApi(std::shared_ptr<VeyraHttp> transport, core::Clock& clock, Hosts hosts)
    : transport_(std::move(transport))
    , clock_(clock)
    , hosts_(std::move(hosts))
    , verified_(std::make_shared<const VerifiedMaps>())
{
}

core::json::Value VeyraApi::get(const std::string& path, std::string_view missing)
{
    const core::FairMutex::Guard serial(mutex_);
    if (clock_.monotonicMillis() < blockedUntil_) {
        throw core::InvalidState(std::string(kTooFrequent));
    }
    if (clock_.monotonicMillis() < nextRequestAt_ && !clock_.waitUntil(nextRequestAt_, core::currentStopToken())) {
        core::ensureActive();
        throw core::Cancelled();
    }
    nextRequestAt_ = clock_.monotonicMillis() + kSpacingMillis;
    const OsuHttpResponse response = transport_->get(path);
    const std::int32_t status = response.status;
    if (status == 429) {
        const std::int64_t seconds = std::clamp<std::int64_t>(
            response.retryAfter >= 1 ? response.retryAfter : kDefaultBlockSeconds, 1, kLongestBlockSeconds);
        blockedUntil_ = clock_.monotonicMillis() + seconds * 1'000;
        throw core::InvalidState(std::string(kTooFrequent));
    }
    if (status == 404) {
        throw core::InvalidState(std::string(missing));
    }
    if (status == 401 || status == 403) {
        throw core::InvalidState(std::string(texts::kVeyraNotPublic));
    }
    if (status < 200 || status > 299) {
        throw core::InvalidState(texts::veyraHttpFailed(core::decimalText(status)));
    }
    core::json::Value reply = parseReply(response.body, texts::kVeyraReplyUnreadable);
    if (!reply.isObject()) {
        throw core::InvalidState(std::string(texts::kVeyraReplyUnreadable));
    }
    if (memberString(reply, "status") != "success") {
        throw core::InvalidState(std::string(texts::kVeyraNoProfile));
    }
    return reply;
}

OsuPlayer VeyraApi::parsePlayer(const core::json::Value& reply, Ruleset mode) const
{
    return parseVeyraPlayer(reply, mode, hosts_.avatarOrigin);
}

OsuPlayer VeyraApi::lookup(std::string_view input, bool byUid, Ruleset mode)
{
    const VeyraQuery query = parseLookup(input, byUid, hosts_.sites);
    return parsePlayer(get("/v1/get_player_info?scope=all&" + query.parameter()), mode);
}

OsuPlayer VeyraApi::player(std::int64_t uid, Ruleset mode)
{
    OsuPlayer found = parsePlayer(get("/v1/get_player_info?scope=all&id=" + core::decimalText(uid)), mode);
    if (found.id != uid) {
        throw core::InvalidState(std::string(texts::kVeyraPlayerMismatch));
    }
    return found;
}

std::vector<OsuScore> VeyraApi::scores(std::int64_t uid, Ruleset mode, bool recent)
{
    const core::json::Value reply
        = get(std::string("/v1/get_player_scores?scope=") + (recent ? "recent" : "best") + "&id="
            + core::decimalText(uid) + "&mode=" + core::decimalText(indexOf(mode)) + "&limit=100&include_failed=true");
    if (memberLong(memberObject(reply, "player"), "id") != uid) {
        throw core::InvalidState(std::string(texts::kVeyraScoreOwnerMismatch));
    }
    const std::shared_ptr<const VerifiedMaps> table = verifiedMaps();
    return onCompute([&] { return mapVeyraScores(reply, mode, *table); });
}

OsuMap VeyraApi::verifyMap(const OsuMap& map)
{
    if (!map.id || *map.id < 1 || !map.md5 || !isMd5Text(*map.md5)) {
        return map;
    }
    if (const OsuMap* twin = verifiedMaps()->find(*map.md5); twin && twin->id == map.id && twin->setId == map.setId) {
        return map.withOfficialCover(twin->cover);
    }
    const core::json::Value reply = get("/v2/maps/" + core::decimalText(*map.id), texts::kVeyraMapNotFound);
    const core::json::Value& data = memberObject(reply, "data");
    const std::optional<std::string> md5 = memberString(data, "md5");
    if (memberLong(data, "id") != map.id || !md5 || !sameHexText(*md5, *map.md5)
        || memberLong(data, "set_id") != map.setId) {
        throw core::InvalidState(std::string(texts::kVeyraMapMismatch));
    }
    if (memberString(data, "server") != "osu!") {
        return map;
    }
    std::optional<std::string> cover;
    if (map.setId && *map.setId >= 1) {
        cover = officialCoverAddress(hosts_.assetsOrigin, *map.setId);
    }
    OsuMap confirmed = map.withOfficialCover(std::move(cover));
    setVerifiedMaps(std::make_shared<const VerifiedMaps>(verifiedMaps()->with({ { *map.md5, confirmed } })));
    return confirmed;
}

std::shared_ptr<const VerifiedMaps> VeyraApi::verifiedMaps() const
{
    const std::lock_guard lock(tableMutex_);
    return verified_;
}

void VeyraApi::setVerifiedMaps(std::shared_ptr<const VerifiedMaps> table)
{
    if (table == nullptr) {
        table = std::make_shared<const VerifiedMaps>();
    }
    const std::lock_guard lock(tableMutex_);
    verified_ = std::move(table);
}

} // namespace osu::online
