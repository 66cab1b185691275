/*
 * Keeps one token in one keychain item, whose service and account are fixed at construction, so
 * vaults with different storage ids do not touch each other's token.
 */
#include "djmax/data/TokenVault.h"

#include "djmax/data/StorageId.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/KeychainStore.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

namespace djmax {

TokenVault::TokenVault(core::KeychainStore& keychain, std::string_view storageId)
    : keychain_(keychain)
{
    // The id is checked before it becomes part of the account name.
    core::require(isValidStorageId(storageId));
    service_ = core::ApplicationIdentity::fromContext().packageName + ".query-credential";
    account_ = storageId.empty() ? "varchive-query" : "varchive-query-" + std::string(storageId);
}

void TokenVault::save(std::string_view token)
{
    // With the item deleted, read() gives none instead of a blank token.
    if (core::text::isBlank(token)) {
        keychain_.clear(service_, account_);
    } else {
        keychain_.save(service_, account_, core::bytesOf(token));
    }
}

std::optional<std::string> TokenVault::read() const
{
    const std::optional<core::Bytes> bytes = keychain_.read(service_, account_);
    if (!bytes) {
        return std::nullopt;
    }
    return core::text::toValidUtf8(core::textOf(*bytes));
}

} // namespace djmax
