#include "account/AccountService.h"

#include "account/AccountError.h"
#include "account/AccountTexts.h"
#include "account/PlatformHelpers.h"

#include "core/AppDirectories.h"
#include "core/ApplicationIdentity.h"
#include "core/Bytes.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/KeychainStore.h"
#include "core/async/CurrentJob.h"

#include <utility>

namespace account {

std::string inboxKeychainService(std::string_view owner)
{
    return core::ApplicationIdentity::fromContext().packageName + ".inbox." + core::sha256Hex(core::bytesOf(owner));
}

std::string inboxFilePath(std::string_view owner)
{
    return core::appDataPath("inbox/" + core::sha256Hex(core::bytesOf(owner)) + ".bin");
}

AccountService::AccountService(
    AccountHttp transport, SessionVault vault, core::KeychainStore& keychain, core::Clock& clock)
    : transport_(std::move(transport))
    , keychain_(keychain)
    , session_(transport_, std::move(vault), clock)
    , signIn_(transport_, session_, clock)
    , access_(*this, NativePreferences::open("qz-account-access"), clock)
{
}

core::json::Value AccountService::send(const AccountSession::Grant& grant, std::string_view path,
    std::string_view method, const std::optional<core::json::Value>& body)
{
    core::ensureActive();
    try {
        core::json::Value reply = transport_.request(path, method, body, grant.token);
        session_.checkCurrent(grant.generation);
        return reply;
    } catch (const AccountError&) {
        // A failure of an earlier session is no more the caller's than its answer.
        session_.checkCurrent(grant.generation);
        throw;
    }
}

core::json::Value AccountService::request(std::string_view path, std::string_view method,
    const std::optional<core::json::Value>& body, const std::optional<std::string>& expectedUserId)
{
    return requestAs(path, method, body, expectedUserId, true);
}

core::json::Value AccountService::relay(std::string_view path, std::string_view method,
    const std::optional<core::json::Value>& body, const std::string& expectedUserId)
{
    return requestAs(path, method, body, expectedUserId, false);
}

core::json::Value AccountService::requestAs(std::string_view path, std::string_view method,
    const std::optional<core::json::Value>& body, const std::optional<std::string>& expectedUserId,
    bool signOutOnRejection)
{
    core::require(isAccountPath(path));
    AccountSession::Grant grant = session_.authorise(expectedUserId);
    try {
        return send(grant, path, method, body);
    } catch (const AccountError& error) {
        if (error.status() != 401) {
            throw;
        }
    }
    grant = session_.renewAfterRejection(grant);
    try {
        return send(grant, path, method, body);
    } catch (const AccountError& error) {
        if (error.status() == 401 && signOutOnRejection) {
            session_.forgetIfCurrent(grant.generation);
        }
        throw;
    }
}

void AccountService::activity(std::string_view game, const std::string& owner)
{
    core::json::Value body = core::json::Value::object();
    body.set("game", core::json::Value::string(std::string(game)));
    static_cast<void>(request("/v1/activity", "POST", body, owner));
}

void AccountService::eraseInbox(const std::string& owner)
{
    try {
        keychain_.clearService(inboxKeychainService(owner));
        const std::string file = inboxFilePath(owner);
        deleteQuietly(file);
        deleteQuietly(file + ".new");
    } catch (const std::exception&) {
        throw core::InvalidState(std::string(texts::kInboxNotErased));
    }
}

} // namespace account
