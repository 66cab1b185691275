// The public bootstrap of the account service and the force announcement's notice (two pieces, cut
// at a NUL, read as the transport reads replies, each up to the reply cap): a bootstrap that is
// accepted keeps the notice rules; the notice cache written for it stays within what its reader
// takes and reads back as the same document, so nothing accepted, a forced update included, is
// forgotten at the next start.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/NoticeCacheFile.h"
#include "account/ServiceBootstrap.h"
#include "account/StoredNotices.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <filesystem>
#include <optional>

namespace {

using core::json::Value;

constexpr std::int64_t kNow = 1'759'287'600'000;

std::optional<Value> replyOf(std::string_view body)
{
    try {
        Value parsed
            = core::json::parse(core::text::toValidUtf8(fuzz::expandRuns(body, account::NoticeCacheFile::kReplyCap)));
        return parsed.isObject() ? std::optional<Value>(std::move(parsed)) : std::nullopt;
    } catch (const core::json::JsonError&) {
        return std::nullopt;
    }
}

template <class Record, class Read> std::optional<Record> accepted(const std::optional<Value>& reply, Read read)
{
    if (!reply) {
        return std::nullopt;
    }
    try {
        Record record = read(*reply);
        record.checked();
        return record;
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return std::nullopt;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(notices)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 2);
    std::optional<account::ServiceBootstrap> bootstrap
        = accepted<account::ServiceBootstrap>(replyOf(parts[0]), account::decodeServiceBootstrap);
    if (!bootstrap) {
        return;
    }
    for (const account::ServiceNotice& notice : bootstrap->notices) {
        fuzz::expect(core::text::utf16Length(notice.body) <= 4000 && core::text::utf16Length(notice.title) <= 80,
            "an accepted notice keeps its lengths");
    }
    std::optional<account::ServiceNotice> force
        = accepted<account::ServiceNotice>(replyOf(parts[1]), account::decodeServiceNotice);
    const account::ServicePolicy& policy = bootstrap->policy;
    if (force && policy.announcement_id != force->id) {
        force.reset();
    }
    const bool confirmed = policy.mode == "force" && bootstrap->server_time >= policy.effective_at;
    const account::StoredNotices document { std::move(*bootstrap), kNow, confirmed, std::move(force) };

    const std::filesystem::path path = fuzz::scratchDirectory() / "qz-public-notices.json";
    const account::NoticeCacheFile cache { core::AtomicDataFile(path.string()) };
    cache.write(document);
    fuzz::expect(std::filesystem::file_size(path) <= static_cast<std::uintmax_t>(account::NoticeCacheFile::kLimit),
        "the cache of an accepted reply fits its reader");
    fuzz::expect(cache.read() == document, "the cache of an accepted reply reads back as it was");
}
