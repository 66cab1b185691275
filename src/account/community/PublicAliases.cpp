#include "account/community/PublicAliases.h"

#include "account/AccountError.h"
#include "account/AccountHttp.h"
#include "account/FieldReaders.h"
#include "account/PlatformHelpers.h"
#include "account/community/CommunityTexts.h"

#include "core/Bytes.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace account::community {

using core::json::Value;

namespace {

/// The page's own time limit ran out (not the caller's).
struct PageTimedOut { };

// "true" in any letter case or the literal true; numbers, other texts and null read as false.
bool pausedField(const Value& reply)
{
    const Value* member = reply.find("paused");
    if (member == nullptr || member->isNull()) {
        return false;
    }
    if (member->isArray() || member->isObject()) {
        throw core::json::JsonError("Expected a JSON primitive, but found " + member->summary()).inMember("paused");
    }
    if (member->isBool()) {
        return member->asBool();
    }
    return member->isString() && core::json::parseBoolean(member->asString()).value_or(false);
}

// Later copies of an alias go; the first keeps its place.
std::vector<std::string> withoutRepeats(std::vector<std::string> names)
{
    std::vector<std::string> kept;
    kept.reserve(names.size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    for (std::string& name : names) {
        if (!seen.contains(name)) {
            // The view is of the kept copy, which stays put: `kept` never grows past its reserve.
            kept.push_back(std::move(name));
            seen.insert(kept.back());
        }
    }
    return kept;
}

} // namespace

PublicAliases::Query PublicAliases::queryOver(std::shared_ptr<const AccountHttp> http)
{
    return
        [http = std::move(http)](const Value& body) { return http->request(QUERY_PATH, "POST", body, std::nullopt); };
}

PublicAliases::PublicAliases(core::AtomicDataFile cache, Query query)
    : cache_(std::move(cache))
    , query_(std::move(query))
{
}

void PublicAliases::refresh(bool force)
{
    core::FairMutex::Guard hold(mutex_);
    if (!loaded_) {
        loadCache();
    } else if (!force) {
        return;
    }
    loaded_ = true;
    state_.update([](const PublicAliasState& current) {
        return PublicAliasState { current.aliases, current.instructions, current.paused, true, std::nullopt };
    });
    // The failure's text; empty after a sync that succeeded.
    std::string failure;
    try {
        AliasCache next = sync();
        const std::string text = encodeAliasCache(next);
        cache_.write(core::bytesOf(text));
        auto aliases = std::make_shared<const AliasMap>(std::move(next.aliases));
        state_.update([&](PublicAliasState state) {
            state.aliases = aliases;
            state.instructions = next.instructions;
            state.paused = next.paused;
            return state;
        });
    } catch (const core::Cancelled&) {
        loaded_ = false;
        state_.update([](PublicAliasState state) {
            state.busy = false;
            return state;
        });
        throw;
    } catch (const PageTimedOut&) {
        failure = texts::kAliasesTimedOut;
    } catch (const AccountError& refused) {
        failure = refused.message();
    } catch (const std::exception&) {
        failure = texts::kAliasesUnavailable;
    }
    state_.update([&](PublicAliasState state) {
        state.busy = false;
        if (failure.empty()) {
            state.error.reset();
        } else {
            state.error.emplace(failure);
        }
        return state;
    });
}

void PublicAliases::loadCache()
{
    try {
        AliasCache cached = decodeAliasCache(readTextCapped(cache_, MAX_CACHE_BYTES));
        cached.validate();
        auto aliases = std::make_shared<const AliasMap>(std::move(cached.aliases));
        state_.update([&](PublicAliasState state) {
            state.aliases = aliases;
            state.instructions = cached.instructions;
            state.paused = cached.paused;
            state.busy = false;
            state.error.reset();
            return state;
        });
    } catch (const std::exception&) {
        // No usable copy (none yet, too large, malformed): the sync brings one.
    }
}

Value PublicAliases::page(const Value& body) const
{
    try {
        return core::withTimeout(PAGE_LIMIT_MILLIS, [&] { return query_(body); });
    } catch (const core::TimeoutCancelled&) {
        // Once out of the limit's region, an active task means the limit was the page's own.
        if (core::isActive()) {
            throw PageTimedOut {};
        }
        throw;
    }
}

AliasCache PublicAliases::sync() const
{
    std::int32_t offset = 0;
    std::optional<std::int64_t> revision;
    // Songs in the order they first appear, each with every alias as listed, repeats included.
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> gathered;
    std::unordered_map<std::int32_t, std::size_t> position;
    std::string instructions;
    bool paused = false;
    for (;;) {
        Value body = Value::object();
        body.set("offset", Value::number(offset));
        if (revision) {
            body.set("revision", Value::number(*revision));
        }
        const Value reply = page(body);
        core::require(reply.isObject());
        core::require(longField(reply, "schema") == 1);
        const Value* listed = reply.find("items");
        core::require(listed != nullptr && listed->isArray());
        const std::int64_t pageRevision = longField(reply, "revision");
        core::require(pageRevision >= 1);
        core::require(!revision || *revision == pageRevision);
        core::require(listed->elements().size() <= static_cast<std::size_t>(PAGE_ITEMS));
        revision = pageRevision;
        // Read in place: the page's tree is not copied item by item.
        for (const Value& item : listed->elements()) {
            core::require(item.isObject());
            const std::int64_t song = longField(item, "song");
            std::string alias = stringField(item, "alias");
            core::require(song >= 0 && song <= MAX_ALIAS_SONG && isAliasLength(alias));
            const auto title = static_cast<std::int32_t>(song);
            const auto [at, added] = position.try_emplace(title, gathered.size());
            if (added) {
                gathered.emplace_back(title, std::vector<std::string> {});
            }
            gathered[at->second].second.push_back(std::move(alias));
        }
        instructions = stringField(reply, "instructions");
        paused = pausedField(reply);
        const std::optional<std::int32_t> next = nextOffset(reply);
        if (!next) {
            break;
        }
        core::require(*next == offset + PAGE_ITEMS && *next <= MAX_OFFSET);
        offset = *next;
    }
    AliasCache built { *revision, {}, std::move(instructions), paused };
    built.aliases.reserve(gathered.size());
    for (auto& [song, names] : gathered) {
        built.aliases.insertOrAssign(song, withoutRepeats(std::move(names)));
    }
    built.validate();
    return built;
}

} // namespace account::community
