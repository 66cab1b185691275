#include "osu/online/OsuStorage.h"

#include "osu/online/OnlineTexts.h"

#include "osu/data/AccountDataDirectory.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/InstallMarker.h"
#include "core/KeychainStore.h"
#include "core/text/Utf8.h"

#include <filesystem>

namespace osu::online {

namespace {

// The client credentials are one item per service; the secret store names items by account too.
constexpr std::string_view kClientAccount = "";

} // namespace

DesktopOsuStorage::DesktopOsuStorage(std::string key, core::KeychainStore& keychain, std::string bundleId)
    : keychain_(keychain)
    , directory_(accountDataDirectory(key))
    , cloudService_(bundleId + ".osu-cloud-v1")
    , cloudAccount_(key.empty() ? std::string("legacy") : key)
    , clientService_(bundleId + ".osu-client-v1" + (key.empty() ? std::string() : "." + key))
    , markerPath_(directory_ + "/osu-install.marker")
    , selectionPath_(directory_ + "/osu-selection.json")
{
}

void DesktopOsuStorage::ensureInstall()
{
    if (installChecked_) {
        return;
    }
    core::ensureInstallMarker(markerPath_, [this] {
        try {
            keychain_.clearService(clientService_);
        } catch (const core::Failure&) {
            throw core::InvalidState(std::string(texts::kResetFailed));
        }
        keychain_.clear(cloudService_, cloudAccount_);
    });
    installChecked_ = true;
}

std::optional<std::string> DesktopOsuStorage::read()
{
    ensureInstall();
    const std::optional<core::Bytes> bytes = keychain_.read(cloudService_, cloudAccount_);
    if (!bytes) {
        return std::nullopt;
    }
    return core::text::toValidUtf8(core::textOf(*bytes));
}

void DesktopOsuStorage::write(const std::string& text)
{
    ensureInstall();
    keychain_.save(cloudService_, cloudAccount_, core::bytesOf(text));
}

void DesktopOsuStorage::clearCredentials()
{
    ensureInstall();
    try {
        keychain_.clearService(clientService_);
    } catch (const core::Failure&) {
        throw core::InvalidState(std::string(texts::kClearFailed));
    }
}

std::optional<std::string> DesktopOsuStorage::readCredentials()
{
    ensureInstall();
    std::optional<core::Bytes> bytes;
    try {
        bytes = keychain_.read(clientService_, kClientAccount);
    } catch (const core::Failure&) {
        throw core::InvalidState(std::string(texts::kReconfigureApi));
    }
    if (!bytes) {
        return std::nullopt;
    }
    std::string text = core::textOf(*bytes);
    if (!core::text::isValidUtf8(text)) {
        throw core::InvalidState(std::string(texts::kReconfigureApi));
    }
    return text;
}

void DesktopOsuStorage::writeCredentials(const std::string& text)
{
    ensureInstall();
    if (!core::text::isValidUtf8(text)) {
        throw core::InvalidState(std::string(texts::kEncodeFailed));
    }
    try {
        keychain_.save(clientService_, kClientAccount, core::bytesOf(text));
    } catch (const core::Failure&) {
        throw core::InvalidState(std::string(texts::kSecureSaveFailed));
    }
}

std::optional<std::string> DesktopOsuStorage::readSelection()
{
    if (!std::filesystem::exists(selectionPath_)) {
        return std::nullopt;
    }
    return core::text::toValidUtf8(core::textOf(core::AtomicDataFile(selectionPath_).read()));
}

void DesktopOsuStorage::writeSelection(const std::string& text)
{
    core::AtomicDataFile(selectionPath_).write(core::bytesOf(text));
}

} // namespace osu::online
