#include "account/inbox/InboxSession.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxStore.h"
#include "account/inbox/InboxTexts.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <array>
#include <new>

namespace account::inbox {

const core::json::Value* bodyOf(const InboxBodies& bodies, const InboxId& id)
{
    for (const auto& [key, body] : bodies) {
        if (key == id) {
            return &body;
        }
    }
    return nullptr;
}

InboxSession::InboxSession(std::shared_ptr<community::CommunityAccount> account, std::unique_ptr<InboxStore> store,
    core::Scope& parent, core::Scope::FailureHandler report)
    : account_(std::move(account))
    , cache_(account_->owner(), std::move(store), [this] { return isCurrent(); })
    , scope_(parent.child())
    , report_(std::move(report))
    , state_(std::make_shared<const InboxCacheState>(account_->owner()))
    , bodies_(std::make_shared<const InboxBodies>())
    , missing_(std::make_shared<const std::vector<InboxId>>())
{
}

std::shared_ptr<InboxSession> InboxSession::make(std::shared_ptr<community::CommunityAccount> account,
    std::unique_ptr<InboxStore> store, core::Scope& parent, core::Scope::FailureHandler report)
{
    return std::shared_ptr<InboxSession>(
        new InboxSession(std::move(account), std::move(store), parent, std::move(report)));
}

InboxSession::~InboxSession()
{
    close();
}

void InboxSession::launch(std::function<void(InboxSession&)> body)
{
    scope_.launch(core::Dispatchers::io(), [self = shared_from_this(), body = std::move(body)] { body(*self); });
}

bool InboxSession::isCurrent() const
{
    if (closed_.load()) {
        return false;
    }
    const AccountState signedIn = account_->service().state().value();
    return signedIn.user && signedIn.user->id == account_->owner();
}

void InboxSession::ensureOwner() const
{
    if (!isCurrent()) {
        throw core::Cancelled(std::string(texts::OWNER_CHANGED));
    }
}

bool InboxSession::idle() const
{
    return loaded_.value() && !refreshing_.value() && !loadingOlder_.value() && !writing_.value();
}

std::vector<InboxRows::Entry> InboxSession::rows(std::string_view kind) const
{
    return rowsOf(*state_.value(), kind);
}

std::vector<InboxRows::Entry> InboxSession::rowsOf(const InboxCacheState& state, std::string_view kind)
{
    struct Shown {
        std::int64_t created;
        const InboxRows::Entry* entry;
    };
    std::vector<Shown> shown;
    shown.reserve(state.rows.size());
    // One walk over each row's members reads all three (the rows are well-formed: no member read
    // here is an object or an array), without a copy of any text.
    for (const InboxRows::Entry& entry : state.rows) {
        bool ofKind = false;
        bool hidden = false;
        std::int64_t created = 0;
        for (const core::json::Member& member : entry.row->members()) {
            const std::string_view key = member.key.view();
            if (key == "kind") {
                ofKind = core::json::primitiveContent(member.value) == kind;
            } else if (key == "hidden") {
                const std::optional<std::string_view> content = core::json::primitiveContent(member.value);
                hidden = content && core::json::parseBoolean(*content).value_or(false);
            } else if (key == "created") {
                const std::optional<std::string_view> content = core::json::primitiveContent(member.value);
                created = content ? core::json::parseWholeNumber(*content).value_or(0) : 0;
            }
        }
        if (ofKind && !hidden) {
            shown.push_back({ created, &entry });
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        if (a.created != b.created) {
            return a.created > b.created;
        }
        return a.entry->id.view() > b.entry->id.view();
    });
    std::vector<InboxRows::Entry> rows;
    rows.reserve(shown.size());
    for (const Shown& item : shown) {
        rows.push_back(*item.entry);
    }
    return rows;
}

void InboxSession::start()
{
    if (loaded_.value()) {
        return;
    }
    ensureOwner();
    const std::optional<std::string> text = cache_.read("index", INDEX_LIMIT);
    InboxCacheState stored = text ? decodeInboxState(*text) : InboxCacheState(account_->owner());
    core::require(stored.owner == account_->owner() && stored.cursor >= 0);
    ensureOwner();
    state_.set(std::make_shared<const InboxCacheState>(std::move(stored)));
    loaded_.set(true);
    cacheBytes_.set(cache_.size());
}

std::string InboxSession::indexText(const InboxCacheState& state)
{
    std::string text = encodeInboxState(state);
    if (text.size() > STATE_LIMIT) {
        throw AccountError(std::string(texts::CACHE_FULL));
    }
    return text;
}

void InboxSession::storeIndex(const InboxCacheState& next)
{
    ensureOwner();
    core::require(next.owner == cache_.owner());
    cache_.write("index", indexText(next));
}

void InboxSession::save(InboxCacheState next)
{
    ensureOwner();
    cache_.batch([&] { storeIndex(next); });
    ensureOwner();
    publish(std::move(next));
}

void InboxSession::publish(InboxCacheState next)
{
    state_.set(std::make_shared<const InboxCacheState>(std::move(next)));
    cacheBytes_.set(cache_.size());
}

std::string InboxSession::textFor(const std::exception& failure, std::string_view fallback) const
{
    if (const auto* refused = dynamic_cast<const AccountError*>(&failure)) {
        return refused->message();
    }
    // The cache's and the secret store's own texts say what went wrong in words the reader knows.
    static constexpr std::array<std::string_view, 4> OWN = { texts::CACHE_NOT_CLEARED, core::texts::kKeychainReadFailed,
        core::texts::kKeychainSaveFailed, core::texts::kKeychainClearFailed };
    const std::string_view text = failure.what();
    if (std::find(OWN.begin(), OWN.end(), text) != OWN.end()) {
        return std::string(text);
    }
    // A refused check is the service's answer breaking the protocol (or damaged stored data):
    // expected of a service now and then, worded as the job's text. Anything else is a fault.
    if (dynamic_cast<const core::InvalidArgument*>(&failure) == nullptr && report_) {
        report_(std::make_exception_ptr(core::Failure(text.data())));
    }
    return std::string(fallback);
}

void InboxSession::refresh()
{
    if (refreshing_.value() || closed_.load()) {
        return;
    }
    refreshing_.set(true);
    notice_.set(std::nullopt);
    launch([](InboxSession& self) { self.refreshJob(); });
}

void InboxSession::refreshJob()
{
    try {
        core::withTimeout(REFRESH_LIMIT_MILLIS, [this] {
            core::FairMutex::Guard hold(mutex_);
            Pass pass;
            sync(pass);
        });
    } catch (const core::TimeoutCancelled&) {
        setNotice(texts::SYNC_TIMEOUT);
    } catch (const core::Cancelled&) {
        refreshing_.set(false);
        throw;
    } catch (const std::bad_alloc&) {
        refreshing_.set(false);
        throw;
    } catch (const AccountError& failure) {
        notice_.set(failure.message());
    } catch (const std::exception& failure) {
        static_cast<void>(textFor(failure, texts::SYNC_FAILED));
        setNotice(texts::SYNC_FAILED);
    }
    refreshing_.set(false);
}

void InboxSession::more(std::string_view kind)
{
    if (!idle()) {
        return;
    }
    const std::optional<core::json::Value>* marker = lookup(state_.value()->before, kind);
    if (marker == nullptr || !marker->has_value()) {
        return;
    }
    loadingOlder_.set(true);
    notice_.set(std::nullopt);
    launch([kind = std::string(kind)](InboxSession& self) { self.moreJob(kind); });
}

void InboxSession::moreJob(const std::string& kind)
{
    try {
        core::withTimeout(MORE_LIMIT_MILLIS, [&] {
            core::FairMutex::Guard hold(mutex_);
            Pass pass;
            history(pass, kind);
        });
    } catch (const core::TimeoutCancelled&) {
        setNotice(texts::OLDER_TIMEOUT);
    } catch (const core::Cancelled&) {
        loadingOlder_.set(false);
        throw;
    } catch (const std::bad_alloc&) {
        loadingOlder_.set(false);
        throw;
    } catch (const std::exception& failure) {
        notice_.set(textFor(failure, texts::OLDER_FAILED));
    }
    loadingOlder_.set(false);
}

void InboxSession::close()
{
    if (closed_.exchange(true)) {
        return;
    }
    {
        std::lock_guard hold(visibleMutex_);
        ++visibleGeneration_;
    }
    scope_.cancel(std::string(texts::OWNER_CHANGED));
    bodies_.set(std::make_shared<const InboxBodies>());
    missing_.set(std::make_shared<const std::vector<InboxId>>());
    state_.set(std::make_shared<const InboxCacheState>(account_->owner()));
}

} // namespace account::inbox
