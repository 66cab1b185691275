#include "account/AccountBinding.h"

#include "account/AccountId.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace account {

namespace {

constexpr std::string_view kGuestMode = "guest-mode";
constexpr std::string_view kGuestStorage = "guest-storage";
constexpr std::string_view kLegacyOwner = "legacy-owner";

std::string newSpaceKey(const std::string& uid)
{
    return "new:" + uid;
}

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

AccountBinding::AccountBinding(NativePreferences preferences, std::string legacyRoot)
    : preferences_(std::move(preferences))
    , legacyRoot_(std::move(legacyRoot))
{
}

std::unique_ptr<AccountBinding> AccountBinding::forApp()
{
    return std::make_unique<AccountBinding>(
        NativePreferences::open("qz-account-bindings"), core::systemDirectory(core::kApplicationSupportDirectory));
}

void AccountBinding::commit(NativePreferences::Editor& editor) const
{
    editor.commitOrFail();
}

bool AccountBinding::guestMode() const
{
    return preferences_.getBoolean(kGuestMode, false);
}

void AccountBinding::guestMode(bool enabled)
{
    auto editor = preferences_.edit();
    editor.putBoolean(kGuestMode, enabled);
    commit(editor);
}

std::string AccountBinding::guestStorageId()
{
    std::lock_guard hold(bindingLock_);
    const std::optional<std::string> stored = preferences_.getString(kGuestStorage, std::nullopt);
    if (stored && isAccountId(*stored)) {
        return *stored;
    }
    std::string id = stored && isAccountId(lowerAscii(*stored)) ? lowerAscii(*stored) : core::randomUuid();
    auto editor = preferences_.edit();
    editor.putString(kGuestStorage, id);
    commit(editor);
    return id;
}

std::optional<std::string> AccountBinding::storageId(const std::string& uid)
{
    std::lock_guard hold(bindingLock_);
    core::require(isAccountId(uid));
    if (const std::optional<std::string> owner = preferences_.getString(kLegacyOwner, std::nullopt)) {
        return *owner == uid ? std::string() : uid;
    }
    if (preferences_.getBoolean(newSpaceKey(uid), false)) {
        return uid;
    }
    for (const std::string_view name : LEGACY_FILES) {
        std::error_code error;
        if (std::filesystem::exists(legacyRoot_ + "/" + std::string(name), error)) {
            return std::nullopt;
        }
    }
    return uid;
}

std::string AccountBinding::choose(const std::string& uid, bool legacy)
{
    std::lock_guard hold(bindingLock_);
    core::require(isAccountId(uid));
    const std::optional<std::string> owner = preferences_.getString(kLegacyOwner, std::nullopt);
    auto editor = preferences_.edit();
    if (!legacy) {
        editor.putBoolean(newSpaceKey(uid), true);
        commit(editor);
        return uid;
    }
    core::check(!owner || *owner == uid);
    editor.putString(kLegacyOwner, uid);
    commit(editor);
    return {};
}

} // namespace account
