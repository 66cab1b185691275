#include "account/inbox/InboxCache.h"

#include "account/inbox/InboxId.h"
#include "account/inbox/InboxTexts.h"

#include "core/AppDirectories.h"
#include "core/Bytes.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/IdFormats.h"
#include "core/InstallMarker.h"
#include "core/async/Cancelled.h"

#include <algorithm>
#include <utility>

namespace account::inbox {

InboxCache::InboxCache(std::string owner, std::unique_ptr<InboxStore> store, IsCurrent isCurrent)
    : owner_(std::move(owner))
    , isCurrent_(isCurrent ? std::move(isCurrent) : [] { return true; })
    , ownerHash_(core::sha256Hex(core::bytesOf(owner_)))
    , installMarker_(core::appDataPath("inbox/" + ownerHash_ + ".install"))
    , store_(std::move(store))
{
}

std::recursive_mutex& InboxCache::lock()
{
    static std::recursive_mutex shared;
    return shared;
}

std::string_view InboxCache::requireMessageId(std::string_view key)
{
    core::require(core::isInboxId(key));
    return key;
}

void InboxCache::ensureInstalled()
{
    std::lock_guard hold(lock());
    if (installed_) {
        return;
    }
    core::ensureInstallMarker(installMarker_, [this] {
        store_->erase();
        items_ = InboxItems {};
    });
    installed_ = true;
}

InboxItems& InboxCache::items()
{
    if (!items_) {
        items_ = store_->load();
    }
    return *items_;
}

void InboxCache::changed()
{
    if (batchDepth_ > 0) {
        dirty_ = true;
        return;
    }
    try {
        store_->save(*items_);
    } catch (...) {
        // What memory holds was not stored: the next use reads the store again.
        items_.reset();
        throw;
    }
}

void InboxCache::endBatch(bool succeeded)
{
    if (--batchDepth_ > 0) {
        return;
    }
    const bool dirty = std::exchange(dirty_, false);
    const bool erase = std::exchange(erase_, false);
    if (!succeeded) {
        if (dirty || erase) {
            items_.reset();
        }
        return;
    }
    if (!dirty) {
        return;
    }
    try {
        // A cleared batch that ends empty leaves nothing behind, its key included.
        if (erase && items_->empty()) {
            store_->erase();
        } else {
            store_->save(*items_);
        }
    } catch (...) {
        items_.reset();
        throw;
    }
}

std::optional<std::string> InboxCache::read(std::string_view key, std::int32_t limit)
{
    std::lock_guard hold(lock());
    ensureInstalled();
    const std::string* text = items().find(key);
    if (text == nullptr) {
        return std::nullopt;
    }
    core::require(text->size() <= static_cast<std::size_t>(std::max(limit, 0)));
    return *text;
}

void InboxCache::write(std::string_view key, std::string text)
{
    std::lock_guard hold(lock());
    if (!isCurrent_()) {
        throw core::Cancelled(std::string(texts::OWNER_CHANGED));
    }
    ensureInstalled();
    items().put(key, std::move(text));
    changed();
}

void InboxCache::removeBody(std::string_view id)
{
    std::lock_guard hold(lock());
    requireMessageId(id);
    items().remove(id);
    changed();
}

std::int64_t InboxCache::size()
{
    std::lock_guard hold(lock());
    ensureInstalled();
    return items().textBytes();
}

void InboxCache::clear()
{
    std::lock_guard hold(lock());
    if (batchDepth_ > 0) {
        items_ = InboxItems {};
        dirty_ = true;
        erase_ = true;
        return;
    }
    try {
        store_->erase();
    } catch (const std::exception&) {
        // What memory holds may no longer be what is stored.
        items_.reset();
        throw core::InvalidState(std::string(texts::CACHE_NOT_CLEARED));
    }
    items_ = InboxItems {};
}

} // namespace account::inbox
