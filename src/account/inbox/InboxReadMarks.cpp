// What InboxSession follows of the reader's view: the stored messages on screen, the read marks
// made on the device first, and each chat's place.

#include "account/inbox/InboxSession.h"

#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/json/Parser.h"

#include <algorithm>

namespace account::inbox {

namespace {

/// The distinct ids of `texts` that are message ids, in order, at most `limit`.
std::vector<InboxId> distinctIds(const std::vector<std::string>& texts, std::size_t limit)
{
    std::vector<InboxId> ids;
    for (const std::string& text : texts) {
        if (ids.size() == limit) {
            break;
        }
        const std::optional<InboxId> id = InboxId::of(text);
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) {
            ids.push_back(*id);
        }
    }
    return ids;
}

bool shownRow(const InboxRow* row)
{
    return row != nullptr && !isHidden(**row) && !isRetracted(**row);
}

} // namespace

void InboxSession::visible(std::vector<std::string> ids)
{
    if (!loaded_.value() || closed_.load()) {
        return;
    }
    std::uint64_t generation = 0;
    {
        std::lock_guard hold(visibleMutex_);
        generation = ++visibleGeneration_;
    }
    launch([generation, ids = std::move(ids), snapshot = state_.value()](InboxSession& self) {
        self.ensureOwner();
        const std::vector<InboxId> kept = distinctIds(ids, VISIBLE_LIMIT);
        InboxBodies found;
        for (const InboxId& id : kept) {
            if (!shownRow(snapshot->rows.find(id))) {
                continue;
            }
            // Whatever goes wrong with one stored message leaves that message without a body.
            try {
                const std::optional<std::string> text = self.cache_.read(id.view(), BODY_ITEM_LIMIT);
                if (!text) {
                    continue;
                }
                core::json::Value body = core::json::parse(*text);
                if (body.isObject()) {
                    found.emplace_back(id, std::move(body));
                }
            } catch (const std::exception&) {
                continue;
            }
        }
        self.ensureOwner();
        std::lock_guard hold(self.visibleMutex_);
        if (self.visibleGeneration_ != generation) {
            return;
        }
        const std::shared_ptr<const InboxCacheState> current = self.state_.value();
        auto bodies = std::make_shared<InboxBodies>();
        for (auto& [id, body] : found) {
            const InboxRow* now = current->rows.find(id);
            const InboxRow* then = snapshot->rows.find(id);
            // A row that changed while its body was read may no longer match it.
            if (shownRow(now) && then != nullptr && revisionOf(**now) == revisionOf(**then)) {
                bodies->emplace_back(id, std::move(body));
            }
        }
        auto missing = std::make_shared<std::vector<InboxId>>();
        for (const InboxId& id : kept) {
            if (shownRow(current->rows.find(id)) && bodyOf(*bodies, id) == nullptr) {
                missing->push_back(id);
            }
        }
        self.bodies_.set(std::move(bodies));
        self.missing_.set(std::move(missing));
    });
}

void InboxSession::markVisible(std::vector<std::string> ids)
{
    if (ids.empty() || closed_.load()) {
        return;
    }
    launch([ids = std::move(ids)](InboxSession& self) {
        core::FairMutex::Guard hold(self.mutex_);
        std::size_t marked = 0;
        try {
            self.ensureOwner();
            InboxCacheState next
                = markedRead(*self.state_.value(), ids, self.scope_.clock().wallMillis() / 1000, marked);
            if (marked == 0) {
                return;
            }
            self.save(std::move(next));
            const std::int64_t unread
                = static_cast<std::int64_t>(self.account_->unread().value()) - static_cast<std::int64_t>(marked);
            self.account_->updateUnread(static_cast<std::int32_t>(std::max<std::int64_t>(unread, 0)));
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception& failure) {
            static_cast<void>(self.textFor(failure, texts::READ_NOT_SAVED));
            self.setNotice(texts::READ_NOT_SAVED);
            return;
        }
        try {
            Pass pass;
            core::withTimeout(FLUSH_LIMIT_MILLIS, [&] { self.flushReads(pass); });
        } catch (const core::TimeoutCancelled&) {
            // They go with the next sync; a slow service is no news to the reader.
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception&) {
            self.setNotice(texts::READ_NOT_SENT);
        }
    });
}

void InboxSession::anchor(
    std::string_view kind, std::string_view id, std::int32_t offset, std::int32_t limit, bool leaving)
{
    if (!loaded_.value() || closed_.load()) {
        return;
    }
    const std::int64_t now = scope_.clock().monotonicMillis();
    std::int64_t wait = 0;
    {
        std::lock_guard hold(anchorMutex_);
        assign(pendingAnchors_, kind, InboxAnchor { std::string(id), offset, limit }.clamped());
        if (anchorSaveQueued_ && !leaving) {
            return;
        }
        if (!leaving && lastAnchorSave_) {
            wait = std::max<std::int64_t>(0, *lastAnchorSave_ + ANCHOR_SPACING_MILLIS - now);
        }
        anchorSaveQueued_ = true;
    }
    launch([wait](InboxSession& self) {
        if (wait > 0) {
            core::delay(wait);
        }
        self.saveAnchors();
    });
}

void InboxSession::saveAnchors()
{
    core::FairMutex::Guard hold(mutex_);
    KindMap<InboxAnchor> anchors;
    {
        std::lock_guard guard(anchorMutex_);
        anchors = std::exchange(pendingAnchors_, {});
        anchorSaveQueued_ = false;
        lastAnchorSave_ = scope_.clock().monotonicMillis();
    }
    if (anchors.empty()) {
        return;
    }
    ensureOwner();
    const std::shared_ptr<const InboxCacheState> current = state_.value();
    InboxCacheState next = *current;
    bool changed = false;
    for (auto& [kind, anchor] : anchors) {
        const InboxAnchor* stored = lookup(next.anchors, kind);
        if (stored == nullptr || !(*stored == anchor)) {
            assign(next.anchors, kind, std::move(anchor));
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    try {
        save(std::move(next));
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        // The place is a convenience: the old one stays.
    }
}

} // namespace account::inbox
