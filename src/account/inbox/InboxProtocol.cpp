// The inbox query protocol of InboxSession: the envelope, the merge of an answer page, and the
// bootstrap, sync, history and read-mark procedures. They run under the session's mutex.

#include "account/inbox/InboxSession.h"

#include "account/AccountService.h"
#include "account/FieldReaders.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxTexts.h"

#include "core/Failure.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <limits>
#include <span>

namespace account::inbox {

using core::json::Value;

Value InboxSession::request(
    std::string_view op, std::string_view kind, std::optional<std::int64_t> upper, const Value* extra)
{
    ensureOwner();
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    Value body = Value::object();
    body.set("protocol", Value::number(std::int32_t { 2 }));
    body.set("op", Value::string(std::string(op)));
    body.set("state", Value::string(std::string(kind)));
    body.set("epoch", Value::string(current->epoch));
    body.set("cursor", Value::number(current->cursor));
    body.set("upper", Value::number(upper.value_or(0)));
    body.set("after", Value::number(current->syncFrom.value_or(current->cursor)));
    if (extra != nullptr) {
        for (const core::json::Member& member : extra->members()) {
            body.set(member.key.view(), member.value);
        }
    }
    Value answer = core::withTimeout(
        QUERY_LIMIT_MILLIS, [&] { return account_->service().request(QUERY_PATH, "POST", body, account_->owner()); });
    ensureOwner();
    core::require(answer.isObject() && longField(answer, "protocol") == 2);
    return answer;
}

InboxCacheState InboxSession::merge(const Value& answer, const PageMerge& inputs, std::vector<InboxId>& changed)
{
    std::vector<CacheChange> changes;
    InboxCacheState next = mergePage(answer, inputs, scope_.clock().wallMillis() / 1000, changes, changed);
    for (CacheChange& change : changes) {
        if (change.text) {
            cache_.write(change.id.view(), std::move(*change.text));
        } else {
            cache_.removeBody(change.id.view());
        }
    }
    return next;
}

void InboxSession::apply(const Value& answer, const PageMerge& inputs)
{
    std::vector<InboxId> changed;
    InboxCacheState next = cache_.batch([&] {
        InboxCacheState merged = merge(answer, inputs, changed);
        storeIndex(merged);
        return merged;
    });
    ensureOwner();
    if (!changed.empty()) {
        // Their stored messages changed: they are read again when next on screen.
        auto kept = std::make_shared<InboxBodies>();
        for (const auto& entry : *bodies_.value()) {
            if (std::find(changed.begin(), changed.end(), entry.first) == changed.end()) {
                kept->push_back(entry);
            }
        }
        bodies_.set(std::move(kept));
    }
    publish(std::move(next));
    reportUnread();
}

void InboxSession::reportUnread()
{
    std::int64_t sum = 0;
    for (const auto& [kind, count] : state_.value()->counts) {
        sum += count;
    }
    account_->updateUnread(
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

void InboxSession::bootstrap(Pass& pass)
{
    // A service that answers every query with "reset" would otherwise hold the job until its limit.
    core::require(!pass.bootstrapped);
    pass.bootstrapped = true;
    const Value admin = request("bootstrap", "admin");
    const Value system = request("bootstrap", "system");
    core::require(stringField(admin, "epoch") == stringField(system, "epoch"));
    // Both answers are checked whole before the cache is cleared, so a bad second answer leaves
    // the messages already here.
    static_cast<void>(checkedItems(admin));
    static_cast<void>(checkedItems(system));
    const std::int64_t cursor = std::min(longField(admin, "cursor"), longField(system, "cursor"));
    std::vector<InboxId> changed;
    InboxCacheState next = cache_.batch([&] {
        cache_.clear();
        auto empty = std::make_shared<const InboxCacheState>(account_->owner());
        auto first = std::make_shared<const InboxCacheState>(merge(admin,
            PageMerge { empty, cursor, { { "admin", markerOf(admin) } }, { "admin" }, std::nullopt, 0 }, changed));
        KindMap<std::optional<Value>> before = first->before;
        assign(before, "system", markerOf(system));
        InboxCacheState both = merge(
            system, PageMerge { first, cursor, std::move(before), { "admin", "system" }, std::nullopt, 0 }, changed);
        storeIndex(both);
        return both;
    });
    ensureOwner();
    bodies_.set(std::make_shared<const InboxBodies>());
    publish(std::move(next));
    reportUnread();
}

void InboxSession::sync(Pass& pass)
{
    start();
    if (!state_.value()->bothInitialized()) {
        bootstrap(pass);
    }
    flushReads(pass);
    std::int64_t upper = state_.value()->syncUpper;
    for (;;) {
        const Value answer = request("sync", "all", upper);
        if (isReset(answer)) {
            bootstrap(pass);
            upper = 0;
            continue;
        }
        const std::shared_ptr<const InboxCacheState> current = state_.value();
        const std::int64_t cursor = longField(answer, "cursor");
        core::require(cursor >= current->cursor);
        const bool more = flagOf(answer, "more");
        core::require(!more || cursor > current->cursor);
        PageMerge inputs = PageMerge::over(current);
        inputs.cursor = cursor;
        inputs.syncFrom = more ? std::optional(current->syncFrom.value_or(current->cursor)) : std::nullopt;
        inputs.syncUpper = more ? longField(answer, "upper") : 0;
        apply(answer, inputs);
        if (!more) {
            return;
        }
        upper = longField(answer, "upper");
    }
}

void InboxSession::history(Pass& pass, const std::string& kind)
{
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    const std::optional<Value>* marker = lookup(current->before, kind);
    if (marker == nullptr || !marker->has_value()) {
        return;
    }
    const Value* created = (*marker)->find("created");
    const Value* id = (*marker)->find("id");
    core::require(created != nullptr && id != nullptr);
    Value extra = Value::object();
    extra.set("before_created", *created);
    extra.set("before_id", *id);
    const Value answer = request("history", kind, std::nullopt, &extra);
    if (isReset(answer)) {
        bootstrap(pass);
        return;
    }
    PageMerge inputs = PageMerge::over(state_.value());
    assign(inputs.before, kind, markerOf(answer));
    apply(answer, inputs);
}

void InboxSession::flushReads(Pass& pass)
{
    for (;;) {
        const std::shared_ptr<const InboxCacheState> current = state_.value();
        if (current->pending.empty()) {
            return;
        }
        const std::size_t count = std::min(current->pending.size(), READ_BATCH);
        const std::span<const InboxId> batch(current->pending.data(), count);
        Value ids = Value::array();
        for (const InboxId& id : batch) {
            ids.append(Value::string(id.str()));
        }
        Value extra = Value::object();
        extra.set("ids", std::move(ids));
        const Value answer = request("read", "all", std::nullopt, &extra);
        if (isReset(answer)) {
            bootstrap(pass);
            return;
        }
        const std::shared_ptr<const InboxCacheState> now = state_.value();
        InboxCacheState next = *now;
        std::vector<InboxId> remaining;
        for (const InboxId& id : now->pending) {
            if (std::find(batch.begin(), batch.end(), id) == batch.end()) {
                remaining.push_back(id);
            }
        }
        next.pending = std::move(remaining);
        next.counts = answerCounts(answer, now->counts);
        save(std::move(next));
        reportUnread();
    }
}

} // namespace account::inbox
