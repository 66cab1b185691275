// The reader's actions of InboxSession: delete one message, mark everything read, fetch a missing
// body again and clear the local cache, each one write job at a time.

#include "account/inbox/InboxSession.h"

#include "account/AccountService.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxTexts.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <new>

namespace account::inbox {

using core::json::Value;

namespace {

/// The path of one message: the id, checked, as one segment.
std::string messagePath(const InboxId& id)
{
    return std::string(InboxSession::MESSAGE_PATH) + core::pathSegment(InboxCache::requireMessageId(id.view()));
}

} // namespace

void InboxSession::write(std::function<void(Pass&)> action)
{
    if (!idle()) {
        return;
    }
    writing_.set(true);
    notice_.set(std::nullopt);
    launch([action = std::move(action)](InboxSession& self) {
        try {
            core::withTimeout(WRITE_LIMIT_MILLIS, [&] {
                core::FairMutex::Guard hold(self.mutex_);
                self.ensureOwner();
                Pass pass;
                action(pass);
            });
        } catch (const core::TimeoutCancelled&) {
            self.setNotice(texts::WRITE_TIMEOUT);
        } catch (const core::Cancelled&) {
            self.writing_.set(false);
            throw;
        } catch (const std::bad_alloc&) {
            self.writing_.set(false);
            throw;
        } catch (const std::exception& failure) {
            self.notice_.set(self.textFor(failure, texts::WRITE_FAILED));
        }
        self.writing_.set(false);
    });
}

void InboxSession::deleteMessage(std::string_view id)
{
    const std::optional<InboxId> message = InboxId::of(id);
    if (!message) {
        return;
    }
    write([this, id = *message](Pass&) { deleteAction(id); });
}

void InboxSession::readAll()
{
    write([this](Pass&) { readAllAction(); });
}

void InboxSession::retryBody(std::string_view id)
{
    const std::optional<InboxId> message = InboxId::of(id);
    if (!message) {
        return;
    }
    write([this, id = *message](Pass& pass) { retryAction(pass, id); });
}

void InboxSession::clear()
{
    write([this](Pass&) { clearAction(); });
}

void InboxSession::deleteAction(const InboxId& id)
{
    const Value answer = account_->service().request(messagePath(id), "DELETE", std::nullopt, account_->owner());
    core::require(answer.isObject());
    ensureOwner();
    cache_.removeBody(id.view());
    auto kept = std::make_shared<InboxBodies>();
    for (const auto& entry : *bodies_.value()) {
        if (!(entry.first == id)) {
            kept->push_back(entry);
        }
    }
    bodies_.set(std::move(kept));
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    const InboxRow* row = current->rows.find(id);
    if (row == nullptr) {
        return;
    }
    InboxCacheState next = *current;
    Value hidden = **row;
    hidden.set("hidden", Value::boolean(true));
    next.rows.put(id, std::make_shared<const Value>(std::move(hidden)));
    next.pending.erase(std::remove(next.pending.begin(), next.pending.end(), id), next.pending.end());
    save(std::move(next));
    account_->refreshUnread(true);
}

void InboxSession::readAllAction()
{
    const Value answer = account_->service().request(READ_ALL_PATH, "POST", Value::object(), account_->owner());
    core::require(answer.isObject());
    ensureOwner();
    const Value now = Value::number(scope_.clock().wallMillis() / 1000);
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    InboxCacheState next = *current;
    InboxRows rows;
    rows.reserve(current->rows.size());
    for (const InboxRows::Entry& entry : current->rows) {
        Value row = *entry.row;
        row.set("read_at", now);
        rows.put(entry.id, std::make_shared<const Value>(std::move(row)));
    }
    next.rows = std::move(rows);
    next.pending.clear();
    next.counts = { { "admin", 0 }, { "system", 0 } };
    save(std::move(next));
    account_->updateUnread(0);
}

void InboxSession::retryAction(Pass& pass, const InboxId& id)
{
    static_cast<void>(pass);
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    const InboxRow* row = current->rows.find(id);
    if (row == nullptr || isRetracted(**row) || isHidden(**row)) {
        return;
    }
    const Value answer = account_->service().request(messagePath(id), "GET", std::nullopt, account_->owner());
    core::require(answer.isObject());
    ensureOwner();
    Value item = **row;
    for (const core::json::Member& member : answer.members()) {
        item.set(member.key.view(), member.value);
    }
    Value page = Value::object();
    page.set("epoch", Value::string(current->epoch));
    Value items = Value::array();
    items.append(std::move(item));
    page.set("items", std::move(items));
    apply(page, PageMerge::over(state_.value()));
    std::vector<std::string> shown;
    for (const auto& entry : *bodies_.value()) {
        shown.push_back(entry.first.str());
    }
    if (bodyOf(*bodies_.value(), id) == nullptr) {
        shown.push_back(id.str());
    }
    visible(std::move(shown));
}

void InboxSession::clearAction()
{
    {
        std::lock_guard hold(visibleMutex_);
        ++visibleGeneration_;
    }
    cache_.clear();
    bodies_.set(std::make_shared<const InboxBodies>());
    missing_.set(std::make_shared<const std::vector<InboxId>>());
    state_.set(std::make_shared<const InboxCacheState>(account_->owner()));
    cacheBytes_.set(0);
}

} // namespace account::inbox
