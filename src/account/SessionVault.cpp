#include "account/SessionVault.h"

#include "account/AccountJson.h"

#include "core/AppDirectories.h"
#include "core/ApplicationIdentity.h"
#include "core/InstallMarker.h"
#include "core/KeychainStore.h"
#include "core/json/Codec.h"
#include "core/text/Utf8.h"

#include <utility>

namespace account {

SessionVault::SessionVault(core::KeychainStore& keychain, std::string service, std::string markerPath)
    : keychain_(keychain)
    , service_(std::move(service))
    , markerPath_(std::move(markerPath))
{
}

SessionVault SessionVault::forApp(core::KeychainStore& keychain)
{
    return SessionVault(keychain, core::ApplicationIdentity::fromContext().packageName + ".account-session-v1",
        core::appDataDirectory() + "/account-install.marker");
}

void SessionVault::ensureInstalled()
{
    core::ensureInstallMarker(markerPath_, [this] { keychain_.clear(service_, kAccount); });
}

std::optional<StoredSession> SessionVault::read()
{
    ensureInstalled();
    const std::optional<core::Bytes> bytes = keychain_.read(service_, kAccount);
    if (!bytes) {
        return std::nullopt;
    }
    return core::json::decode(core::text::toValidUtf8(core::textOf(*bytes)), decodeStoredSession);
}

void SessionVault::write(const StoredSession& session)
{
    ensureInstalled();
    const std::string text = core::json::encode(session, encodeStoredSession, accountJson);
    keychain_.save(service_, kAccount, core::bytesOf(text));
}

void SessionVault::clear()
{
    keychain_.clear(service_, kAccount);
}

} // namespace account
