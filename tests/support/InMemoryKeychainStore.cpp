#include "support/InMemoryKeychainStore.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"

#include <iterator>

namespace testing_support {

std::optional<core::Bytes> InMemoryKeychainStore::read(std::string_view service, std::string_view account) const
{
    const std::lock_guard lock(mutex_);
    if (failReads_) {
        throw core::InvalidState(std::string(core::texts::kKeychainReadFailed));
    }
    const auto found = items_.find(Key(service, account));
    return found == items_.end() ? std::nullopt : std::optional<core::Bytes>(found->second);
}

void InMemoryKeychainStore::save(std::string_view service, std::string_view account, core::ByteView bytes)
{
    const std::lock_guard lock(mutex_);
    if (failSaves_) {
        throw core::InvalidState(std::string(core::texts::kKeychainSaveFailed));
    }
    items_[Key(service, account)] = core::Bytes(bytes.begin(), bytes.end());
}

void InMemoryKeychainStore::clear(std::string_view service, std::string_view account)
{
    const std::lock_guard lock(mutex_);
    if (failClears_) {
        throw core::InvalidState(std::string(core::texts::kKeychainClearFailed));
    }
    items_.erase(Key(service, account));
}

void InMemoryKeychainStore::clearService(std::string_view service)
{
    const std::lock_guard lock(mutex_);
    if (failClears_) {
        throw core::InvalidState(std::string(core::texts::kKeychainClearFailed));
    }
    std::erase_if(items_, [&](const auto& item) { return item.first.first == service; });
}

void InMemoryKeychainStore::failReads(bool fail)
{
    const std::lock_guard lock(mutex_);
    failReads_ = fail;
}

void InMemoryKeychainStore::failSaves(bool fail)
{
    const std::lock_guard lock(mutex_);
    failSaves_ = fail;
}

void InMemoryKeychainStore::failClears(bool fail)
{
    const std::lock_guard lock(mutex_);
    failClears_ = fail;
}

std::size_t InMemoryKeychainStore::size() const
{
    const std::lock_guard lock(mutex_);
    return items_.size();
}

} // namespace testing_support
