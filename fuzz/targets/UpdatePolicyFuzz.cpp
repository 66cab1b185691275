// The forced-update policy: over a notice document (a cache document as the next start reads it, or
// a bootstrap reply adopted at a wall time), a version code and wall times (pieces cut at NULs), an
// app is held only by a forced policy whose minimum it is below; the estimated service time never
// goes back as the wall clock goes on; the force announcement is the policy's own notice with the
// highest revision; the keys name the policy's revision and announcement.
#include "Digits.h"
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/ForcePolicy.h"
#include "account/NoticeCacheFile.h"
#include "account/ServiceBootstrap.h"
#include "account/StoredNotices.h"

#include "core/AtomicDataFile.h"
#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/text/Utf8.h"

#include <optional>

namespace {

std::optional<account::StoredNotices> documentOf(std::string_view text, std::int64_t fetched)
{
    // As the next start reads the cache...
    const std::string path = (fuzz::scratchDirectory() / "policy-cache.json").string();
    core::AtomicDataFile(path).write(core::bytesOf(text));
    if (std::optional<account::StoredNotices> cached = account::NoticeCacheFile(core::AtomicDataFile(path)).read()) {
        return cached;
    }
    // ...or as a fetch adopts a reply.
    try {
        account::ServiceBootstrap bootstrap = account::decodeServiceBootstrap(
            core::json::parse(core::text::toValidUtf8(text.substr(0, account::NoticeCacheFile::kReplyCap))));
        bootstrap.checked();
        const bool confirmed
            = bootstrap.policy.mode == "force" && bootstrap.server_time >= bootstrap.policy.effective_at;
        return account::StoredNotices { std::move(bootstrap), fetched, confirmed, std::nullopt };
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return std::nullopt;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(update_policy)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 4);
    const std::int64_t version = fuzz::digitsValue(parts[1]).value_or(100);
    const std::int64_t wall = fuzz::digitsValue(parts[2]).value_or(1'759'287'600'000);
    const std::int64_t later = fuzz::digitsValue(parts[3]).value_or(wall);
    const std::optional<account::StoredNotices> document = documentOf(parts[0], wall);
    if (!document) {
        return;
    }
    const account::ServicePolicy& policy = document->snapshot.policy;
    if (account::blocksVersion(*document, version, wall)) {
        fuzz::expect(policy.mode == "force" && version < policy.minimum_code,
            "only a forced policy holds, and only versions below its minimum");
    }
    const std::int64_t first = account::estimatedServerTime(*document, std::min(wall, later));
    const std::int64_t second = account::estimatedServerTime(*document, std::max(wall, later));
    fuzz::expect(first <= second, "the estimated service time never goes back");
    fuzz::expect(first >= document->snapshot.server_time, "the estimate starts at the service's time");
    if (const std::optional<account::ServiceNotice> candidate = account::forceCandidate(*document)) {
        fuzz::expect(policy.announcement_id == candidate->id, "the force announcement is the policy's notice");
        for (const account::ServiceNotice& notice : document->snapshot.notices) {
            fuzz::expect(notice.id != candidate->id || notice.revision <= candidate->revision,
                "the force announcement is its highest revision");
        }
    } else {
        fuzz::expect(
            !policy.announcement_id || !document->forceNotice || document->forceNotice->id != *policy.announcement_id,
            "a stored notice of the announcement is a candidate");
    }
    const std::string key = account::forceKeyOf(policy, account::forceCandidate(*document));
    fuzz::expect(
        key.starts_with(core::decimalText(policy.revision) + ":" + policy.announcement_id.value_or("null") + ":"),
        "the force key names the policy's revision and announcement");
    fuzz::expect(account::provisionalForceKey(policy).ends_with(":-1"), "a provisional key has no notice revision");
}
